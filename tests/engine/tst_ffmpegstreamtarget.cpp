#include "engine/ffmpegstreamtarget.h"

#include <QtTest>

// What a streaming row becomes for FFmpeg, without a server: where the key and the
// credentials go, and that the line the console shows holds none of them.
class TestFfmpegStreamTarget : public QObject
{
    Q_OBJECT
private slots:
    void resolve_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("display");
        QTest::newRow("rtmp key as the play path") << "rtmp://ingest.test/app/" << "live_0123456789" << "" << ""
                                                   << "rtmp://ingest.test/app" << "rtmp://ingest.test/app/••••6789";
        QTest::newRow("rtmp credentials of their own fields")
            << "rtmp://ingest.test/app" << "" << "op" << "p@ss word" << "rtmp://op:p%40ss%20word@ingest.test/app"
            << "rtmp://ingest.test/app";
        QTest::newRow("rtsp credentials of their own fields")
            << "rtsp://cam.test:8554/live" << "" << "op" << "pw-123456789" << "rtsp://op:pw-123456789@cam.test:8554/live"
            << "rtsp://cam.test:8554/live";
        QTest::newRow("rtsp credentials typed in the URL win")
            << "rtsp://me:typed-123456@cam.test/live" << "" << "op" << "other" << "rtsp://me:typed-123456@cam.test/live"
            << "rtsp://me:••••3456@cam.test/live";
    }
    void resolve()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(QString, username);
        QFETCH(QString, password);
        CodecModel::Streaming row;
        row.url = url;
        row.key = key;
        row.username = username;
        row.password = password;
        FfmpegStreamTarget target;
        QString refusal;
        QVERIFY(FfmpegStreamTarget::resolve(row, &target, &refusal));
        QTEST(target.url, "target");
        QTEST(target.display, "display");
        QCOMPARE(target.options.contains(key), !key.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFfmpegStreamTarget)
#include "tst_ffmpegstreamtarget.moc"
