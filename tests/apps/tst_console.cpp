#include <QtTest>
#include <QtWidgets>

#ifdef QUILLON_CONSOLE
#include "activitylog.h"
#include "codecmanager.h"
#include "fileoutputinterface.h"
#include "filenamingdialog.h"
#include "hostsession.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "outputdialogregistry.h"
#include "quillonengine.h"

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
    void initTestCase() { MessageBox::setScripted(true); }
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
        preset.streaming().url = url;
        // What a setup dialog does: ask the engine, then tell the host.
        QVERIFY(QuillonEngine::encoding(&preset, on));
        c.session->setup().encodingChanged(kind, &preset, on);

        QVERIFY2(c.logged(expected), qPrintable(c.logText()));
        QCOMPARE(texts(c.list("runningList")),
                 QStringList{on ? "Program - Apple ProRes 1080i59.94 HQ" : "Nothing running"});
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
