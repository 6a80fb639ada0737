// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program answers it before any window exists, and
// the keys as the help and the manual page list them. The built program
// itself is asked without a display by the command_line_* tests.
#include "UCommandLine.h"
#include "UKeyTable.h"

#include <QFile>
#include <QtTest>

#include <sstream>
#include <vector>

using namespace quorvane;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void helpAndManualListEveryKey_data();
    void helpAndManualListEveryKey();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");  // -1: the window starts
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("no arguments start the window") << QStringList() << -1 << ""
                                                   << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: quorvane [OPTION]...\n"
                          << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage: quorvane [OPTION]...\n"
                                << "";
    QTest::newRow("version names the licence")
        << QStringList{"--version"} << 0 << "quorvane 2.0\nLicence GPL-3.0-or-later: "
        << "";
    QTest::newRow("first question wins") << QStringList{"--version", "--help"} << 0 << "quorvane 2.0\n"
                                         << "";
    QTest::newRow("help after a Qt option") << QStringList{"-style", "fusion", "--help"} << 0 << "Usage: "
                                            << "";
    QTest::newRow("Qt option with value") << QStringList{"-platform", "xcb"} << -1 << ""
                                          << "";
    QTest::newRow("Qt option joined value") << QStringList{"-style=fusion"} << -1 << ""
                                            << "";
    QTest::newRow("Qt option two dashes") << QStringList{"--platform", "wayland"} << -1 << ""
                                          << "";
    QTest::newRow("Qt flag") << QStringList{"-reverse"} << -1 << ""
                             << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                    << "quorvane: unknown option '--frobnicate' (try 'quorvane --help')\n";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << ""
                                          << "quorvane: unknown option '-x' (try 'quorvane --help')\n";
    QTest::newRow("value given to a flag")
        << QStringList{"-reverse=yes"} << 2 << ""
        << "quorvane: unknown option '-reverse=yes' (try 'quorvane --help')\n";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << 2 << ""
        << "quorvane: option '-platform' needs a value (try 'quorvane --help')\n";
    QTest::newRow("stray argument") << QStringList{"10000"} << 2 << ""
                                    << "quorvane: unexpected argument '10000' (try 'quorvane --help')\n";
    QTest::newRow("lone dash") << QStringList{"-"} << 2 << ""
                               << "quorvane: unexpected argument '-' (try 'quorvane --help')\n";
}

// Help and version start with the expected words; an error is exactly its line.
void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    std::vector<std::string> texts{"quorvane"};
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<const char*> argv;
    for (const std::string& text : texts)
        argv.push_back(text.c_str());
    std::ostringstream outStream;
    std::ostringstream errStream;

    const std::optional<int> answer =
        AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), outStream, errStream);

    QCOMPARE(answer.value_or(-1), status);
    QVERIFY2(QString::fromStdString(outStream.str()).startsWith(out), outStream.str().c_str());
    if (out.isEmpty())
        QCOMPARE(outStream.str(), std::string());
    QCOMPARE(QString::fromStdString(errStream.str()), err);
}

void CommandLineTest::helpAndManualListEveryKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("help");
    for (const TKeyAction& row : KeyTable())
        QTest::addRow("%s %s", row.Window, row.Control)
            << QString::fromLatin1(row.Key) << QString::fromUtf8(row.Help);
}

// The manual page is written by hand; each key must stand there as a
// heading of its own, with the hint's words beside it.
void CommandLineTest::helpAndManualListEveryKey()
{
    QFETCH(QString, key);
    QFETCH(QString, help);
    const QString helpText = QString::fromStdString(HelpText());
    QVERIFY2(helpText.contains(QStringLiteral("  %1 %2\n").arg(key.leftJustified(15), help)),
             qPrintable(helpText));

    QFile manual(QStringLiteral(QUORVANE_MAN_PAGE_SOURCE));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(manual.readAll()).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral(".B ") + key), qPrintable(key));
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
