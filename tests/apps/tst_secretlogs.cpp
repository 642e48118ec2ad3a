// ctest: media
#include "engine/quillonengine.h"
#include "interface/fileoutputinterface.h"
#include "provider/serviceconfig.h"
#include "provider/ustream.h"
#include "provider/webview.h"
#include "quillon/activitylog.h"
#include "quillon/enginehost.h"
#include "quillon/hostsession.h"
#include "quillon/mainwindow.h"
#include "support/fakecefmanager.h"
#include "support/fakeview.h"
#include "support/mediaprobe.h"
#include "support/servicefixture.h"
#include "support/streamingsetupform.h"

#include <QTcpServer>
#include <QtTest>

// Everything logged at every level while an operator signs in to a service, streams to it
// through the console's engine, streams to a server with a password and to an SRT server
// with a passphrase: no line holds a token, refresh token, client secret, stream key,
// password or passphrase. Each secret holds "SECRET" and ends in four other characters,
// which is all a masked secret shows.
namespace {

QStringList logged;
QtMessageHandler previousHandler = nullptr;
void keepLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    logged << QString::fromLatin1(context.category) + ": " + text;
    if (type != QtDebugMsg && type != QtInfoMsg && previousHandler)
        previousHandler(type, context, text);
}

// A loopback port nothing listens on.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class TestSecretLogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!MediaProbe::available())
            QSKIP("ffmpeg and ffprobe are not installed (Debian package ffmpeg)");
        QStandardPaths::setTestModeEnabled(true);
        QLoggingCategory::installFilter([](QLoggingCategory* all) {
            for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
                all->setEnabled(type, true);
        });
        previousHandler = qInstallMessageHandler(keepLine);
        ServiceEnvironment::pointAt(m_service.baseUrl());
        qputenv(ServiceConfig::environmentName(ServiceConfig::YouTubeClientSecret).toLatin1(), "cs-SECRET-youtube");
        qputenv(ServiceConfig::environmentName(ServiceConfig::UStreamClientSecret).toLatin1(), "cs-SECRET-ustream");
        const QString ingest = QStringLiteral("rtmp://127.0.0.1:%1/live2").arg(closedPort());
        serveJson(m_service, {
            {"POST /o/oauth2/token", R"({"access_token":"yt-SECRET-token","refresh_token":"yt-SECRET-refresh",)"
                                     R"("expires_in":3599,"token_type":"Bearer"})"},
            {"GET /youtube/v3/liveBroadcasts", R"({"items":[{"id":"b1","snippet":{"title":"Match day"},)"
                                               R"("contentDetails":{"boundStreamId":"s1"}}]})"},
            {"GET /youtube/v3/liveStreams", R"({"items":[{"id":"s1","cdn":{"ingestionInfo":{"streamName":"yt-SECRET-key",)"
                                            R"("ingestionAddress":")" + ingest.toUtf8() + R"("}}}]})"},
            {"GET /youtube/v3/videos", R"({"items":[]})"}, {"GET /youtube/v3/videoCategories", R"({"items":[]})"},
            {"POST /oauth2/token", R"({"access_token":"us-SECRET-token","refresh_token":"us-SECRET-refresh"})"},
            {"GET /users/self/channels.json", R"({"channels":{}})"},
        });
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        ServiceEnvironment::reset();
        // Percent-encoding keeps "SECRET"; the Basic credentials of the password grant do not.
        const QString basic = QByteArray("test-client:cs-SECRET-ustream").toBase64();
        for (const QString& line : qAsConst(logged))
            QVERIFY2(!line.contains("SECRET") && !line.contains(basic), qPrintable(line));
        // The scan means something only if the flows were logged.
        QVERIFY(!logged.filter("Start streaming").isEmpty() && logged.filter(" failed: ").size() >= 4);
    }

    // Sign-in page, token, channel list, the row started on the console's engine.
    void signInAndStream()
    {
        Console console;
        FakeCefManager cef;
        const CodecPreset codec = streamingCodecPreset(1000);
        QVERIFY(CodecManager::getInstance().write(codec));
        StreamingSetup dialog(nullptr, &console.session.setup());
        dialog.reloadPresets();
        dialog.show();
        StreamingSetupForm form(dialog);
        QVERIFY(form.pick("presetList", CodecManager::namingFromPreset(&codec)));
        QVERIFY(form.pickService("YouTube (sign in)"));
        form.button("authorize")->click();
        WebView* view = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("WebDialog"))
                view = widget->findChild<WebView*>("webView");
        QVERIFY(view);
        cef.navigate(view, "http://localhost/oauth2callback?code=4/SECRET-code");
        QTRY_COMPARE(form.button("authorize")->text(), QStringLiteral("Deauthorize"));
        QVERIFY(form.pick("channelSelect", "Match day"));
        form.add();
        QVERIFY(dialog.encoding(true));
        console.waitForFailure();
        dialog.encoding(false);
    }

    void customServers_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("passphrase");
        const int port = closedPort();
        QTest::newRow("rtmp with a password") << QStringLiteral("rtmp://127.0.0.1:%1/app").arg(port) << "pw-SECRET-rtmp" << "";
        QTest::newRow("srt with a passphrase") << QStringLiteral("srt://127.0.0.1:%1").arg(port) << "" << "pp-SECRET-srt1";
        QTest::newRow("rtsp with a password and a token in the URL")
            << QStringLiteral("rtsp://op:pw-SECRET-rtsp@127.0.0.1:%1/live?token=tk-SECRET-rtsp").arg(port) << "" << "";
    }
    void customServers()
    {
        QFETCH(QString, url);
        QFETCH(QString, password);
        QFETCH(QString, passphrase);
        Console console;
        CodecPreset preset = streamingCodecPreset(1000);
        preset.setName("Custom");
        preset.streaming() = {true, url, "ck-SECRET-key1", "Custom", "", "", "", !password.isEmpty(), "op", password,
                              "caller", "", 0, 200, 16, passphrase, ""};
        QVERIFY(QuillonEngine::encoding(&preset, true));
        console.session.setup().encodingChanged(0, &preset, true);
        console.waitForFailure();
        QuillonEngine::encoding(&preset, false);
    }

    // The password grant of a service signed in to with a user name.
    void passwordSignIn()
    {
        FakeView view;
        UStream provider(&view);
        provider.login("op", "pw-SECRET-ustream");
        QCOMPARE(provider.accessToken(), "us-SECRET-token");
    }

private:
    struct Console {
        QTemporaryDir data;
        ActivityLog log;
        HostSession session{data.path(), &log};
        MainWindow window{session};
        EngineHost engine{&log};
        int failures = logged.filter(" failed: ").size();

        void waitForFailure()
        {
            QTRY_VERIFY_WITH_TIMEOUT(logged.filter(" failed: ").size() > failures, 30000);
        }
    };

    HttpServer m_service;
};

QTEST_MAIN(TestSecretLogs)
#include "tst_secretlogs.moc"
