#include <QtTest>
#include <QtWidgets>

#ifdef QUILLON_CONSOLE
#include "engine/quillonengine.h"
#include "interface/fileoutputinterface.h"
#include "quillon/activitylog.h"
#include "quillon/encodinglogformatter.h"
#include "quillon/hostsession.h"
#include "quillon/mainwindow.h"
#include "setup/serverdialog.h"
#include "setup/streamingsetup.h"
#include "stores/codecmanager.h"
#include "stores/filenamingdialog.h"
#include "support/modaldriver.h"
#include "support/streamingsetupform.h"
#include "support/testkit.h"
#include "widgets/messagebox.h"

// The console window in-process: its lists, its dialog buttons and its engine log.
class tst_Console : public QObject
{
    Q_OBJECT

    struct Console {
        explicit Console(const QString& path) : session(std::make_unique<HostSession>(path, &log)) {}
        ActivityLog log;
        // Destroyed in reverse order: the window before the session it shows.
        std::unique_ptr<HostSession> session;
        std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(*session);

        QStringList texts(const char* name) const
        {
            QStringList items;
            const auto* list = window->findChild<QListWidget*>(QLatin1String(name));
            for (int i = 0; i < list->count(); ++i)
                items.append(list->item(i)->text());
            return items;
        }
        bool logged(const QString& text) const
        {
            const QStringList lines = log.lines();
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.endsWith(text); });
        }
        QString lastLine() const { return log.lines().last(); }
    };

private slots:
    void initTestCase() { TestKit::initDialogTest("tst_console"); }
    void init()
    {
        MessageBox::clear();
        QuillonEngine::clearEncodingCalls();
    }

    void showsAndReloadsTheStores()
    {
        QTemporaryDir data;
        Console c(data.path());
        const QStringList presets = c.texts("codecPresetList");
        QCOMPARE(presets.size(), 6);
        QVERIFY(presets.contains("H.264 1080 AUTO 8Mbps, AACStereo 48kHz 192kbps"));
        QCOMPARE(c.texts("serverList"), QStringList{"No saved servers"});
        QCOMPARE(c.texts("runningList"), QStringList{"Nothing running"});
        QVERIFY(MessageBox::shown().isEmpty());

        c.session->setup().setSettings("RECORDING", QJsonArray{QJsonObject{{"Name", "Program"}}});
        QVERIFY(c.logged("Setup saved (RECORDING)."));
        QVERIFY(QFile::exists(data.filePath("setup.json")));
        // Reload finds what changed on disk.
        QVERIFY(QFile::remove(QDir(c.session->codecManager().presetDirectory()).filePath(presets.first() + ".json")));
        c.window->findChild<QAction*>("actionReload")->trigger();
        QCOMPARE(c.texts("codecPresetList").size(), 5);
        QVERIFY(c.logged("Stores reloaded: 5 codec presets, 0 saved servers."));
    }

    void fileNamingEditsTheSampleOnlyWhenAccepted()
    {
        QTemporaryDir data;
        Console c(data.path());
        const QString before = c.session->namingSample().local().fileTag;
        for (bool accept : {false, true}) {
            c.window->findChild<QPushButton*>("fileNamingButton")->click();
            auto* dialog = c.window->findChild<FileNamingDialog*>();
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->fileTag(), before);
            auto* edit = dialog->findChild<QLineEdit*>("fileTag");
            edit->clear();
            QTest::keyClicks(edit, "%P take");
            auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
            box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            QTRY_VERIFY(!c.window->findChild<FileNamingDialog*>()); // deleted on close
            QCOMPARE(c.session->namingSample().local().fileTag, accept ? QString("%P take") : before);
            QCOMPARE(c.logged("File naming: \"%P take\" gives Program take.mp4"), accept);
        }
    }

    void logsWhatTheEngineWasAskedToDo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");

        QTest::newRow("recording starts")
            << 1 << true << QString()
            << "Start recording \"Program\": Apple ProRes 1080i59.94 HQ -> Program-Apple ProRes_1920x1080.mov";
        QTest::newRow("stream shows the server, never the credentials")
            << 0 << true << "rtmp://user:secret@live.example.com/app"
            << "Start streaming \"Program\": Apple ProRes 1080i59.94 HQ -> rtmp://live.example.com/app";
        QTest::newRow("stream key shows its last characters only")
            << 0 << true << "rtmp://a.rtmp.youtube.com/live2#abcd-efgh-ijkl-mnop"
            << QStringLiteral("Start streaming \"Program\": Apple ProRes 1080i59.94 HQ -> "
                              "rtmp://a.rtmp.youtube.com/live2 (key \u2022\u2022\u2022\u2022mnop)");
        QTest::newRow("stream without URL stops")
            << 0 << false << QString() << "Stop streaming \"Program\": Apple ProRes 1080i59.94 HQ -> (no URL)";
    }
    void logsWhatTheEngineWasAskedToDo()
    {
        QFETCH(int, kind);
        QFETCH(bool, on);
        QFETCH(QString, url);
        QFETCH(QString, expected);
        CodecPreset preset;
        preset.setName("Program");
        preset.videoCodec() = {true, "Apple ProRes", 0, 59.94, 1, 1920, 1080, 3, 0, 0, 0, {}, {}};
        preset.audioCodec().enabled = false;
        preset.container().name = "mov";
        preset.local().fileTag = "%P-%C_%R";
        // A key rides after "#" in the table above.
        preset.streaming().url = url.section(QLatin1Char('#'), 0, 0);
        preset.streaming().key = url.section(QLatin1Char('#'), 1);
        QCOMPARE(EncodingLogFormatter::describe(kind, preset, on), expected);
    }

    // The operator's round with a server of their own: added, streamed to, listed in the console,
    // and after a restart the row is back.
    void streamingRoundSurvivesARestart()
    {
        QTemporaryDir data;
        {
            Console c(data.path());
            c.window->findChild<QPushButton*>("streamingButton")->click();
            auto* dialog = c.window->findChild<StreamingSetup*>();
            QVERIFY(dialog && dialog->isVisible());
            StreamingSetupForm form(*dialog);
            QVERIFY(form.pickService("Custom"));
            ModalDriver<ServerDialog> server([](ServerDialog* d) {
                auto* title = d->findChild<QLineEdit*>("title");
                title->selectAll();
                QTest::keyClicks(title, "Venue SRT");
                QTest::keyClicks(d->findChild<QLineEdit*>("streamUrlInput"), "srt://127.0.0.1:7001");
                auto* latency = d->findChild<QLineEdit*>("srtLatency");
                latency->selectAll();
                QTest::keyClicks(latency, "120");
                d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            });
            form.button("customAdd")->click();
            QVERIFY(server.found());
            form.type("presetName", "Venue");
            form.add();
            form.rows()->itemWidget(form.rows()->item(0))->findChild<QAbstractButton*>("encodingBtn")->click();
            const CodecModel::Streaming started = QuillonEngine::encodingCalls().last().preset.streaming();
            QCOMPARE(started.url + ' ' + QString::number(started.latency), QStringLiteral("srt://127.0.0.1:7001 120"));
            const QString line = c.lastLine();
            QVERIFY(line.contains("Start streaming \"Venue\"") && line.endsWith("-> srt://127.0.0.1:7001"));
            QCOMPARE(c.texts("runningList").size(), 1);
            form.rows()->itemWidget(form.rows()->item(0))->findChild<QAbstractButton*>("encodingBtn")->click();
            QVERIFY(c.lastLine().contains("Stop streaming \"Venue\""));
            QCOMPARE(c.texts("runningList"), QStringList{"Nothing running"});

            // Closing the dialog shows the new server in the console's list.
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
            QCOMPARE(c.texts("serverList"), QStringList{"Venue SRT - srt://127.0.0.1:7001"});
        }
        Console c(data.path());
        c.window->findChild<QPushButton*>("streamingButton")->click();
        auto* dialog = c.window->findChild<StreamingSetup*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->codecPresets().size(), 1);
        QCOMPARE(dialog->codecPresets().first().streaming().latency, 120);
    }

    void damagedSetupIsToldInTheStatusBar()
    {
        QTemporaryDir data;
        QVERIFY(TestKit::writeFile(data.filePath("setup.json"), "{ broken"));
        Console c(data.path());
        QVERIFY(c.window->statusBar()->currentMessage().startsWith("Setup file damaged: kept as setup.json.corrupt-"));
        QVERIFY(c.session->setup().settings().isEmpty());
        QVERIFY(MessageBox::shown().isEmpty()); // no blocking box at start
    }
};

#else

class tst_Console : public QObject
{
    Q_OBJECT
private slots:
    void skipped() { QSKIP("the reference host is not built (STREAMING_BUILD_APP=OFF)"); }
};

#endif

QTEST_MAIN(tst_Console)
#include "tst_console.moc"
