#include "support/RecordingOpener.h"
#include "web/Help.h"

#include <QtTest>

class TestWeb : public QObject {
    Q_OBJECT
private slots:
    void pageAddresses_data();
    void pageAddresses();
    void everyCallIsARequest();
    void failingOpenerIsSilent();
};

using Command = void (*)();
Q_DECLARE_METATYPE(Command)

void TestWeb::pageAddresses_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("address");
    QTest::newRow("help") << &modHelp::OpenHelpPage
                          << "http://www.lumivex.example/druvelle/druvelle-help.html";
    QTest::newRow("home") << &modHelp::OpenHomePage << "http://www.lumivex.example";
    QTest::newRow("download") << &modHelp::OpenDownloadPage
                              << "http://www.lumivex.example/druvelle/download-druvelle.html";
    QTest::newRow("programs") << &modHelp::OpenProgramsPage << "http://www.lumivex.example/lumivex";
    QTest::newRow("donate") << &modHelp::OpenDonatePage << "http://help.lumivex.example/donate.html";
    QTest::newRow("full brand") << &modHelp::OpenFullBrandPage
                                << "http://help.lumivex.example/fully-branded.html";
    QTest::newRow("co-brand") << &modHelp::OpenCoBrandPage << "http://help.lumivex.example/co-brand.html";
}

void TestWeb::pageAddresses()
{
    QFETCH(Command, command);
    QFETCH(QString, address);
    RecordingOpener opener;
    command();
    QCOMPARE(opener.opened, QStringList{address});
}

void TestWeb::everyCallIsARequest()
{
    RecordingOpener opener;
    modHelp::OpenHomePage();
    modHelp::OpenHomePage();
    QCOMPARE(opener.opened, QStringList({QStringLiteral("http://www.lumivex.example"),
                                         QStringLiteral("http://www.lumivex.example")}));
}

void TestWeb::failingOpenerIsSilent()
{
    // No handler and the offscreen platform: the desktop cannot open
    // anything. The attempt is made, fails, and the command returns; the
    // commands cannot show a message box at all, since this test links no
    // windows.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*openUrl.*")));
    modHelp::OpenDonatePage();
    // The next command is not held up by the failed one.
    RecordingOpener opener;
    modHelp::OpenHomePage();
    QCOMPARE(opener.opened, QStringList{QStringLiteral("http://www.lumivex.example")});
}

QTEST_MAIN(TestWeb)
#include "tst_web.moc"
