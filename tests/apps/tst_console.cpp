#include <QtTest>
#include <QtWidgets>

#ifdef QUILLON_CONSOLE
#include "engine/quillonengine.h"
#include "interface/fileoutputinterface.h"
#include "quillon/activitylog.h"
#include "quillon/hostsession.h"
#include "quillon/mainwindow.h"
#include "quillon/outputdialogregistry.h"
#include "recording/encoderitem.h"
#include "setup/serverdialog.h"
#include "setup/streamingsetup.h"
#include "stores/codecmanager.h"
#include "stores/filenamingdialog.h"
#include "support/modaldriver.h"
#include "support/streamingsetupform.h"
#include "widgets/messagebox.h"

// The console window in-process: its lists, its dialog buttons and its engine log.
class tst_Console : public QObject
{
    Q_OBJECT

    struct Console {
        QTemporaryDir data;
        ActivityLog log;
        // Destroyed in reverse order: the window before the session it shows.
        std::unique_ptr<HostSession> session = std::make_unique<HostSession>(data.path(), &log);
        std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(*session);

        QListWidget* list(const char* name) const { return window->findChild<QListWidget*>(QLatin1String(name)); }
        QString logText() const { return log.lines().join(QLatin1Char('\n')); }
        bool logged(const QString& text) const
        {
            for (const QString& line : log.lines())
                if (line.endsWith(text))
                    return true;
            return false;
        }
    };

    static QStringList texts(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items;
    }

    static CodecPreset recording()
    {
        CodecPreset p;
        p.setName("Program");
        p.setId("rec-1");
        p.videoCodec() = {true, "Apple ProRes", 0, 59.94, 1, 1920, 1080, 3, 0, 0, 0, {}, {}};
        p.audioCodec().enabled = false;
        p.container().name = "mov";
        p.local().fileTag = "%P-%C_%R";
        return p;
    }

private slots:
    void initTestCase()
    {
        MessageBox::setScripted(true);
        // The library remembers choices in QSettings: keep them off the real user's files.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("libstreaming-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_console"));
    }
    void init()
    {
        MessageBox::clear();
        QuillonEngine::clearEncodingCalls();
    }

    void showsAndReloadsTheStores()
    {
        Console c;
        const QStringList presets = texts(c.list("codecPresetList"));
        QCOMPARE(presets.size(), 6);
        QVERIFY(presets.contains("H.264 1080 AUTO 8Mbps, AACStereo 48kHz 192kbps"));
        QStringList sorted = presets;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(presets, sorted);
        QCOMPARE(texts(c.list("serverList")), QStringList{"No saved servers"});
        QCOMPARE(texts(c.list("runningList")), QStringList{"Nothing running"});
        QVERIFY(MessageBox::shown().isEmpty());

        for (const OutputDialogRegistry::Entry& entry : OutputDialogRegistry::entries()) {
            auto* button = c.window->findChild<QPushButton*>(entry.id + "Button");
            QVERIFY2(button, qPrintable(entry.id));
            QCOMPARE(button->text(), OutputDialogRegistry::label(entry));
            QVERIFY(c.window->findChild<QAction*>(entry.id + "Action"));
        }
        QVERIFY(!c.window->openDialog("noSuchDialog"));

        c.session->setup().setSettings("RECORDING", QJsonArray{QJsonObject{{"Name", "Program"}}});
        QVERIFY(c.logged("Setup saved (RECORDING)."));
        QVERIFY(QFile::exists(c.data.filePath("setup.json")));
        // Reload finds what changed on disk.
        const QDir dir(c.session->codecManager().presetDirectory());
        QVERIFY(QFile::remove(dir.filePath(presets.first() + ".json")));
        c.window->findChild<QAction*>("actionReload")->trigger();
        QCOMPARE(c.list("codecPresetList")->count(), 5);
        QVERIFY(c.logged("Stores reloaded: 5 codec presets, 0 saved servers."));
    }

    void fileNamingEditsTheSampleOnlyWhenAccepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK keeps the new tag") << true;
        QTest::newRow("Cancel keeps the old tag") << false;
    }
    void fileNamingEditsTheSampleOnlyWhenAccepted()
    {
        QFETCH(bool, accept);
        Console c;
        const QString before = c.session->namingSample().local().fileTag;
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

    void logsWhatTheEngineWasAskedToDo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");

        QTest::newRow("recording starts")
            << 1 << true << QString()
            << "Start recording \"Program\": Apple ProRes 1080i59.94 HQ -> Program-Apple ProRes_1920x1080.mov";
        QTest::newRow("recording stops")
            << 1 << false << QString()
            << "Stop recording \"Program\": Apple ProRes 1080i59.94 HQ -> Program-Apple ProRes_1920x1080.mov";
        QTest::newRow("stream shows the server, never the credentials")
            << 0 << true << "rtmp://user:secret@live.example.com/app"
            << "Start streaming \"Program\": Apple ProRes 1080i59.94 HQ -> rtmp://live.example.com/app";
        QTest::newRow("stream key shows its last characters only")
            << 0 << true << "rtmp://a.rtmp.youtube.com/live2#abcd-efgh-ijkl-mnop"
            << QStringLiteral("Start streaming \"Program\": Apple ProRes 1080i59.94 HQ -> rtmp://a.rtmp.youtube.com/live2 "
                              "(key \u2022\u2022\u2022\u2022mnop)");
        QTest::newRow("stream without URL")
            << 0 << false << QString() << "Stop streaming \"Program\": Apple ProRes 1080i59.94 HQ -> (no URL)";
        QTest::newRow("unknown kind") << 7 << true << QString()
                                      << "Start output kind 7 \"Program\": Apple ProRes 1080i59.94 HQ";
    }
    void logsWhatTheEngineWasAskedToDo()
    {
        QFETCH(int, kind);
        QFETCH(bool, on);
        QFETCH(QString, url);
        QFETCH(QString, expected);
        Console c;
        CodecPreset preset = recording();
        // A key rides after "#" in the table above.
        preset.streaming().url = url.section(QLatin1Char('#'), 0, 0);
        preset.streaming().key = url.section(QLatin1Char('#'), 1);
        // What a setup dialog does: ask the engine, then tell the host.
        QVERIFY(QuillonEngine::encoding(&preset, on));
        c.session->setup().encodingChanged(kind, &preset, on);

        QVERIFY2(c.logged(expected), qPrintable(c.logText()));
        QCOMPARE(texts(c.list("runningList")),
                 QStringList{on ? "Program - Apple ProRes 1080i59.94 HQ" : "Nothing running"});
    }

    // The operator's round: a YouTube stream and a stream to an srt server of their own,
    // started and stopped from their rows; after a restart both rows and the key are back.
    void streamingRoundSurvivesARestart()
    {
        QTemporaryDir data;
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, data.path());
        const QString key = QStringLiteral("abcd-efgh-ijkl-mnop");
        const auto rowButton = [](StreamingSetupForm& form, int row) {
            QWidget* item = form.rows()->itemWidget(form.rows()->item(row));
            return item->findChild<QAbstractButton*>(QStringLiteral("encodingBtn"));
        };
        {
            ActivityLog log;
            HostSession session(data.path(), &log);
            MainWindow window(session);
            window.findChild<QPushButton*>(QStringLiteral("streamingButton"))->click();
            auto* dialog = window.findChild<StreamingSetup*>();
            QVERIFY(dialog);
            QVERIFY(dialog->isVisible());
            StreamingSetupForm form(*dialog);

            QVERIFY(form.pickService(QStringLiteral("YouTube")));
            form.type("streamKey", key);
            QVERIFY(form.pick("serverSelect", QStringLiteral("Main Server")));
            form.type("presetName", QStringLiteral("YouTube main"));
            form.add();
            rowButton(form, 0)->click();
            const CodecPreset started = QuillonEngine::encodingCalls().last().preset;
            QCOMPARE(started.streaming().url, QStringLiteral("rtmp://a.rtmp.youtube.com/live2"));
            QCOMPARE(started.streaming().key, key);
            const QString line = QStringLiteral("rtmp://a.rtmp.youtube.com/live2 (key \u2022\u2022\u2022\u2022mnop)");
            QVERIFY2(log.lines().last().contains(QStringLiteral("Start streaming \"YouTube main\""))
                         && log.lines().last().endsWith(line),
                     qPrintable(log.lines().join(QLatin1Char('\n'))));
            rowButton(form, 0)->click();
            QVERIFY(log.lines().last().contains(QStringLiteral("Stop streaming \"YouTube main\"")));

            QVERIFY(form.pickService(QStringLiteral("Custom")));
            ModalDriver<ServerDialog> server([](ServerDialog* d) {
                auto* title = d->findChild<QLineEdit*>(QStringLiteral("title"));
                title->selectAll();
                QTest::keyClicks(title, QStringLiteral("Venue SRT"));
                QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("streamUrlInput")),
                                 QStringLiteral("srt://127.0.0.1:7001"));
                auto* port = d->findChild<QLineEdit*>(QStringLiteral("srtPort"));
                port->selectAll();
                QTest::keyClicks(port, QStringLiteral("7001"));
                auto* latency = d->findChild<QLineEdit*>(QStringLiteral("srtLatency"));
                latency->selectAll();
                QTest::keyClicks(latency, QStringLiteral("120"));
                d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            });
            form.button("customAdd")->click();
            QVERIFY(server.found());
            form.type("presetName", QStringLiteral("Venue"));
            form.add();
            QCOMPARE(form.rows()->count(), 2);
            rowButton(form, 1)->click();
            const CodecPreset srt = QuillonEngine::encodingCalls().last().preset;
            QCOMPARE(srt.streaming().url, QStringLiteral("srt://127.0.0.1:7001"));
            QCOMPARE(srt.streaming().port, 7001);
            QCOMPARE(srt.streaming().latency, 120);
            QVERIFY(log.lines().last().endsWith(QStringLiteral("-> srt://127.0.0.1:7001")));
            rowButton(form, 1)->click();
            QVERIFY(QuillonEngine::runningEncoders().isEmpty());

            // Closing the dialog shows the new server in the console's list.
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Close)->click();
            QVERIFY(!dialog->isVisible());
            QCOMPARE(texts(window.findChild<QListWidget*>(QStringLiteral("serverList"))),
                     QStringList{QStringLiteral("Venue SRT - srt://127.0.0.1:7001")});
        }
        {
            ActivityLog log;
            HostSession session(data.path(), &log);
            MainWindow window(session);
            window.findChild<QPushButton*>(QStringLiteral("streamingButton"))->click();
            auto* dialog = window.findChild<StreamingSetup*>();
            QVERIFY(dialog);
            StreamingSetupForm form(*dialog);
            const QList<CodecPreset> rows = dialog->codecPresets();
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows.at(0).name(), QStringLiteral("YouTube main"));
            QCOMPARE(rows.at(0).streaming().key, key);
            QCOMPARE(rows.at(1).streaming().latency, 120);
            QVERIFY(form.pickService(QStringLiteral("YouTube")));
            QCOMPARE(form.edit("streamKey")->text(), key);
            QVERIFY(form.items("customSelect").contains(QStringLiteral("Venue SRT")));
        }
    }

    void damagedSetupIsToldInTheStatusBar()
    {
        QTemporaryDir data;
        QFile setup(data.filePath("setup.json"));
        QVERIFY(setup.open(QIODevice::WriteOnly) && setup.write("{ broken") > 0);
        setup.close();

        ActivityLog log;
        HostSession session(data.path(), &log);
        MainWindow window(session);
        QVERIFY(window.statusBar()->currentMessage().startsWith("Setup file damaged: kept as setup.json.corrupt-"));
        QVERIFY(session.setup().settings().isEmpty());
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
