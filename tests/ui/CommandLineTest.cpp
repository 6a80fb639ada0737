// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program answers it before any window exists, and
// the keys as the help and the manual page list them. The built program
// itself is asked without a display by the command_line_* tests.
#include "QuorvaneSettings.h"
#include "UCommandLine.h"
#include "UDisplayCheck.h"
#include "UKeyTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <sstream>
#include <streambuf>
#include <vector>

using namespace quorvane;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void escapesControlCharacters_data();
    void escapesControlCharacters();
    void failedWriteIsAnError_data();
    void failedWriteIsAnError();
    void startsOnlyWithADisplay_data();
    void startsOnlyWithADisplay();
    void helpAndManualListEveryKey_data();
    void helpAndManualListEveryKey();
    void helpListsASharedKeyOnce();
};

namespace {

// argv as main receives it, from texts that live as long as it does.
class Arguments {
public:
    explicit Arguments(const QStringList& arguments)
    {
        texts_.push_back("quorvane");
        for (const QString& argument : arguments)
            texts_.push_back(argument.toStdString());
        for (const std::string& text : texts_)
            argv_.push_back(text.c_str());
    }
    int Count() const { return static_cast<int>(argv_.size()); }
    const char* const* Values() const { return argv_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> argv_;
};

// A standard output that takes nothing, as a full disk or a closed one.
class FailingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The first line of --version.
const QString Version = QStringLiteral("quorvane ") + QString::fromUtf8(VersionText);

}  // namespace

// clang-format off
void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");  // -1: the window starts
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("no arguments start the window") << QStringList() << -1 << "" << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: quorvane [OPTION]...\n" << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage: quorvane [OPTION]...\n" << "";
    QTest::newRow("version names the licence") << QStringList{"--version"} << 0 << Version + "\nLicence GPL-3.0-or-later: " << "";
    QTest::newRow("first question wins") << QStringList{"--version", "--help"} << 0 << Version + "\n" << "";
    QTest::newRow("help after a Qt option") << QStringList{"-style", "fusion", "--help"} << 0 << "Usage: " << "";
    QTest::newRow("Qt option with value") << QStringList{"-platform", "xcb"} << -1 << "" << "";
    QTest::newRow("Qt option joined value") << QStringList{"-style=fusion"} << -1 << "" << "";
    QTest::newRow("Qt option two dashes") << QStringList{"--platform", "wayland"} << -1 << "" << "";
    QTest::newRow("Qt flag") << QStringList{"-reverse"} << -1 << "" << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "" << "quorvane: unknown option '--frobnicate' (try 'quorvane --help')\n";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "" << "quorvane: unknown option '-x' (try 'quorvane --help')\n";
    QTest::newRow("value given to a flag") << QStringList{"-reverse=yes"} << 2 << "" << "quorvane: unknown option '-reverse=yes' (try 'quorvane --help')\n";
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << 2 << "" << "quorvane: option '-platform' needs a value (try 'quorvane --help')\n";
    QTest::newRow("stray argument") << QStringList{"10000"} << 2 << "" << "quorvane: unexpected argument '10000' (try 'quorvane --help')\n";
    QTest::newRow("lone dash") << QStringList{"-"} << 2 << "" << "quorvane: unexpected argument '-' (try 'quorvane --help')\n";
    QTest::newRow("two dashes end the options") << QStringList{"-reverse", "--"} << -1 << "" << "";
    QTest::newRow("help after the options ended") << QStringList{"--", "--help"} << 2 << "" << "quorvane: unexpected argument '--help' (try 'quorvane --help')\n";
    QTest::newRow("Qt option after the options ended") << QStringList{"--", "-platform", "xcb"} << 2 << "" << "quorvane: unexpected argument '-platform' (try 'quorvane --help')\n";
    QTest::newRow("second two dashes are an argument") << QStringList{"--", "--"} << 2 << "" << "quorvane: unexpected argument '--' (try 'quorvane --help')\n";
    QTest::newRow("escape sequence in an option") << QStringList{QStringLiteral("--a\x1b[2J\x1b]0;title\x07")} << 2 << "" << "quorvane: unknown option '--a\\x1b[2J\\x1b]0;title\\x07' (try 'quorvane --help')\n";
    QTest::newRow("line break in an argument") << QStringList{QStringLiteral("10000\nquorvane: fine")} << 2 << "" << "quorvane: unexpected argument '10000\\x0aquorvane: fine' (try 'quorvane --help')\n";
    QTest::newRow("control character in an option lacking its value") << QStringList{QStringLiteral("-style\r")} << 2 << "" << "quorvane: unknown option '-style\\x0d' (try 'quorvane --help')\n";
}
// clang-format on

// clang-format off
void CommandLineTest::escapesControlCharacters_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("plain") << QByteArray("--frobnicate") << QByteArray("--frobnicate");
    QTest::newRow("escape") << QByteArray("-\x1b[31m") << QByteArray("-\\x1b[31m");
    QTest::newRow("tab and delete") << QByteArray("-\t\x7f") << QByteArray("-\\x09\\x7f");
    QTest::newRow("backslash doubled") << QByteArray("-\\x1b") << QByteArray("-\\\\x1b");
    QTest::newRow("C1 control in UTF-8") << QByteArray("-\xc2\x9b" "2J") << QByteArray("-\\xc2\\x9b" "2J");
    QTest::newRow("lone byte above 127") << QByteArray("-\x9b" "2J") << QByteArray("-\\x9b" "2J");
    QTest::newRow("no UTF-8") << QByteArray("-\xff\xe5\xb7") << QByteArray("-\\xff\\xe5\\xb7");
    QTest::newRow("overlong slash") << QByteArray("-\xc0\xaf") << QByteArray("-\\xc0\\xaf");
    QTest::newRow("Chinese kept") << QByteArray("--工资") << QByteArray("--工资");
    QTest::newRow("no-break space kept") << QByteArray("-\xc2\xa0") << QByteArray("-\xc2\xa0");
    QTest::newRow("emoji kept") << QByteArray("-\xf0\x9f\x99\x82") << QByteArray("-\xf0\x9f\x99\x82");
}
// clang-format on

void CommandLineTest::escapesControlCharacters()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(EscapedArgument(argument.toStdString())), shown);
}

// clang-format off
void CommandLineTest::failedWriteIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
}
// clang-format on

// The answer is lost: the caller must not take the status for success.
void CommandLineTest::failedWriteIsAnError()
{
    QFETCH(QStringList, arguments);
    const Arguments argv(arguments);
    FailingBuffer failing;
    std::ostream out(&failing);
    std::ostringstream err;
    QCOMPARE(AnswerCommandLine(argv.Count(), argv.Values(), out, err).value_or(-1), WriteErrorStatus);
    QCOMPARE(err.str(), std::string("quorvane: cannot write to standard output\n"));
}

// clang-format off
void CommandLineTest::startsOnlyWithADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");  // NAME=value
    QTest::addColumn<QString>("err");              // empty: the window starts

    const QString none = QStringLiteral(
        "quorvane: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    auto needs = [](const char* platform) {
        return QStringLiteral(
                   "quorvane: there is no display to show the window on (the platform '%1' needs one)\n")
            .arg(QLatin1String(platform));
    };
    QTest::newRow("nothing") << QStringList() << QStringList() << none;
    QTest::newRow("empty DISPLAY") << QStringList() << QStringList{"DISPLAY="} << none;
    QTest::newRow("X11") << QStringList() << QStringList{"DISPLAY=:0"} << "";
    QTest::newRow("Wayland") << QStringList() << QStringList{"WAYLAND_DISPLAY=wayland-1"} << "";
    QTest::newRow("display option") << QStringList{"-display", ":1"} << QStringList() << "";
    QTest::newRow("offscreen option") << QStringList{"-platform", "offscreen"} << QStringList() << "";
    QTest::newRow("offscreen two dashes") << QStringList{"--platform", "offscreen"} << QStringList() << "";
    QTest::newRow("offscreen variable") << QStringList() << QStringList{"QT_QPA_PLATFORM=offscreen"} << "";
    QTest::newRow("platform with options") << QStringList() << QStringList{"QT_QPA_PLATFORM=minimal:enable_fonts"} << "";
    QTest::newRow("xcb without DISPLAY") << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0"} << needs("xcb");
    QTest::newRow("xcb with DISPLAY") << QStringList{"-platform", "xcb"} << QStringList{"DISPLAY=:0"} << "";
    QTest::newRow("xcb with display option") << QStringList{"-platform", "xcb", "-display", ":1"} << QStringList() << "";
    QTest::newRow("wayland without WAYLAND_DISPLAY") << QStringList{"-platform", "wayland"} << QStringList{"DISPLAY=:0"} << needs("wayland");
    QTest::newRow("wayland-egl") << QStringList{"-platform", "wayland-egl"} << QStringList{"WAYLAND_DISPLAY=wayland-1"} << "";
    QTest::newRow("list falls back") << QStringList() << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:0"} << "";
    QTest::newRow("list without either") << QStringList() << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << needs("wayland;xcb");
    QTest::newRow("option over variable") << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << needs("xcb");
    QTest::newRow("last option wins") << QStringList{"-platform", "xcb", "-platform", "offscreen"} << QStringList() << "";
    QTest::newRow("Wayland socket of a Wayland session") << QStringList() << QStringList{"XDG_RUNTIME_DIR=@socket", "XDG_SESSION_TYPE=wayland"} << "";
    QTest::newRow("Wayland socket for the wayland platform") << QStringList{"-platform", "wayland"} << QStringList{"XDG_RUNTIME_DIR=@socket"} << "";
    QTest::newRow("no Wayland socket") << QStringList{"-platform", "wayland"} << QStringList{"XDG_RUNTIME_DIR=@empty"} << needs("wayland");
    QTest::newRow("platform name escaped") << QStringList{"-platform", QStringLiteral("wayland\x1b")} << QStringList() << needs("wayland\\x1b");
}
// clang-format on

void CommandLineTest::startsOnlyWithADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, err);

    // A runtime folder with a compositor's socket in it, and one without.
    QTemporaryDir socketDir, emptyDir;
    QVERIFY(socketDir.isValid() && emptyDir.isValid());
    QFile socket(socketDir.filePath(QStringLiteral("wayland-0")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    std::map<std::string, std::string> variables;
    for (QString setting : environment) {
        setting.replace(QStringLiteral("@socket"), socketDir.path())
            .replace(QStringLiteral("@empty"), emptyDir.path());
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        variables[setting.left(equals).toStdString()] = setting.mid(equals + 1).toStdString();
    }
    const TEnvironment lookup = [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    const Arguments argv(arguments);
    std::ostringstream errStream;

    const std::optional<int> status = RefuseWithoutDisplay(argv.Count(), argv.Values(), lookup, errStream);

    QCOMPARE(status.value_or(-1), err.isEmpty() ? -1 : NoDisplayStatus);
    QCOMPARE(QString::fromStdString(errStream.str()), err);
}

// Help and version start with the expected words; an error is exactly its line.
void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Arguments argv(arguments);
    std::ostringstream outStream;
    std::ostringstream errStream;

    const std::optional<int> answer = AnswerCommandLine(argv.Count(), argv.Values(), outStream, errStream);

    QCOMPARE(answer.value_or(-1), status);
    QVERIFY2(QString::fromStdString(outStream.str()).startsWith(out), outStream.str().c_str());
    if (out.isEmpty())
        QCOMPARE(outStream.str(), std::string());
    QCOMPARE(QString::fromStdString(errStream.str()), err);
}

// clang-format off
void CommandLineTest::helpAndManualListEveryKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("shared");  // an earlier control of the window has the key
    QSet<QString> seen;
    for (const TKeyAction& row : KeyTable()) {
        const QString key = QString::fromLatin1(row.Key);
        const QString windowKey = QString::fromLatin1(row.Window) + QLatin1Char(' ') + key;
        QTest::addRow("%s %s", row.Window, row.Control) << key << QString::fromUtf8(row.Help) << seen.contains(windowKey);
        seen.insert(windowKey);
    }
}
// clang-format on

// The manual page is written by hand; each key must stand there as a
// heading of its own, with the hint's words beside it. A key two controls
// share is listed once, with the first one's words.
void CommandLineTest::helpAndManualListEveryKey()
{
    QFETCH(QString, key);
    QFETCH(QString, help);
    QFETCH(bool, shared);
    const QString helpText = QString::fromStdString(HelpText());
    QCOMPARE(helpText.contains(QStringLiteral("  %1 %2\n").arg(key.leftJustified(15), help)), !shared);

    QFile manual(QStringLiteral(QUORVANE_MANUAL_FILE));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(manual.readAll()).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral(".B ") + key), qPrintable(key));
}

// As many lines as windows that have the key: F1, which both links of the
// main window carry, once. Ctrl+C has a line of its own besides, for copying
// the selected text of any field.
void CommandLineTest::helpListsASharedKeyOnce()
{
    const QString fieldKey = QStringLiteral("Ctrl+C");
    const QStringList lines = QString::fromStdString(HelpText()).split(QLatin1Char('\n'));
    QMap<QString, QSet<QString>> windows;
    for (const TKeyAction& row : KeyTable())
        windows[QString::fromLatin1(row.Key)].insert(QString::fromLatin1(row.Window));
    QVERIFY(windows.contains(QStringLiteral("F1")));
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        const QString start = QStringLiteral("  %1 ").arg(it.key().leftJustified(15));
        const qsizetype listed = std::count_if(lines.begin(), lines.end(),
                                               [&](const QString& line) { return line.startsWith(start); });
        QCOMPARE(listed, it.value().size() + (it.key() == fieldKey ? 1 : 0));
    }
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
