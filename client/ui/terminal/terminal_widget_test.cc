/*
 * Feeds a real TerminalWidget host bytes, keys, mouse and wheel events, then checks what comes
 * out: screen text, signals, scroll offset, clipboard and the pixels of grabbed pictures. A
 * fixture holds a shown widget and a spy on sig_input, and tests of the host's side call signIn()
 * first, because until then nothing is emitted for the host. Output enters the emulator in passes
 * of the event loop, so the fixture stops the widget's clock, while tests that cut passes short
 * put in a clock that jumps and pump events until nothing waits. The last part records real
 * programs in a pseudo terminal and compares the widget's screen with the one tmux makes of the
 * same bytes.
 */
#include "client/ui/terminal/terminal_widget.h"

#include "common/ui/ui_test_util.h"
#include "tests/peers/asio_thread_runner.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace
{

// Writes |data| and waits until the screen has taken all of it: a pass takes output for a
// bounded time, so on a busy machine even a short write may finish on a later pass.
void writeWhole(TerminalWidget* terminal, const QByteArray& data)
{
    // The first slice goes in during this call, so for a short write the condition below usually
    // holds at once. A wait that runs out is reported as a failure, but the calling test goes on.
    terminal->writeOutput(data);
    EXPECT_TRUE(test::pumpUntil([&] { return !terminal->hasPendingOutput(); }));
}

// Joins the byte arrays of all recorded signals in the order of emission, so that a comparison
// does not depend on how many signals carried the bytes.
QByteArray inputOf(const QSignalSpy& spy)
{
    QByteArray all;
    for (const QList<QVariant>& args : spy) all += args.at(0).toByteArray();
    return all;
}

// What a bare emulator sends for a key: the reference for the widget's key encoding.
QByteArray bareKey(int key, int modifiers)
{
    // The emulator has the widget's starting size, 24 rows by 80 columns, and UTF-8 on. The
    // callback has to be in place before the key is pressed, because libvterm hands over the
    // encoded bytes during vterm_keyboard_key(). It writes into the local array through a pointer,
    // so the emulator is freed before that array is returned.
    VTerm* vt = vterm_new(24, 80);
    vterm_set_utf8(vt, 1);
    vterm_screen_reset(vterm_obtain_screen(vt), 1);
    QByteArray out;
    vterm_output_set_callback(
        vt,
        [](const char* s, size_t len, void* user)
        { static_cast<QByteArray*>(user)->append(s, static_cast<qsizetype>(len)); },
        &out);
    vterm_keyboard_key(vt, static_cast<VTermKey>(key), static_cast<VTermModifier>(modifiers));
    vterm_free(vt);
    return out;
}

// Gives each test a widget of its own, shown and still at the user name prompt, with a spy on the
// bytes meant for the host. Tests that need a connected terminal call signIn() themselves.
class TerminalWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        terminal_ = std::make_unique<TerminalWidget>();
        // Output goes in whole however busy the machine is: a clock that stands still never
        // spends a pass's time. The tests of the pace set clocks of their own.
        terminal_->setClockForTesting([] { return std::chrono::steady_clock::time_point(); });
        terminal_->show();
        // The spy starts after show(), so whatever the widget emits while it is built and shown is
        // not on record.
        input_ = std::make_unique<QSignalSpy>(terminal_.get(), &TerminalWidget::sig_input);
    }

    void signIn()
    {
        // login() completes the local prompt in one step, without key events. The record is
        // emptied afterwards, so a test sees just the bytes that its own actions cause.
        terminal_->login(QStringLiteral("user"), SecureString(QStringLiteral("secret")));
        ASSERT_EQ(terminal_->mode(), TerminalWidget::CONNECTED);
        input_->clear();
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = QString())
    {
        // sendEvent() delivers the event before it returns, so callers can check the result on the
        // next line. Key code and text are independent here: the prompt tests send Key_A with
        // varying text, and it is the text that gets typed.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(terminal_.get(), &event);
    }

    // Pushes |count| numbered lines through the screen into the scrollback.
    void pushLines(int count)
    {
        // The last line ends with a line break too, so the cursor rests on an empty row below it.
        // On a 24-row screen that leaves 23 numbered lines visible once enough of them were
        // pushed, and the rest are in the scrollback.
        QByteArray data;
        for (int i = 0; i < count; ++i) data += "line " + QByteArray::number(i) + "\r\n";
        writeWhole(terminal_.get(), data);
    }

    QByteArray takeInput()
    {
        // Emptying the record after reading it lets a test check one action after another without
        // seeing earlier bytes again.
        const QByteArray all = inputOf(*input_);
        input_->clear();
        return all;
    }

    // Members are destroyed in reverse order of declaration, so the spy goes before the widget
    // that it watches.
    std::unique_ptr<TerminalWidget> terminal_;
    std::unique_ptr<QSignalSpy> input_;
};

TEST_F(TerminalWidgetTest, StartsAtTheUserNamePromptOnAnEightyByTwentyFourGrid)
{
    EXPECT_EQ(terminal_->mode(), TerminalWidget::LOGIN_USER);
    EXPECT_EQ(terminal_->columns(), 80);
    EXPECT_EQ(terminal_->rows(), 24);
    // Asking for 0 scrollback lines gives the screen's rows alone, hence exactly 24.
    const QStringList lines = terminal_->lines(0);
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], QStringLiteral("Enter your user name and password to authenticate on the "
                                       "remote computer."));
    EXPECT_EQ(lines[2], QStringLiteral("User name:"));
    // The prompt is "User name:" and a space, 11 characters, which puts the cursor in column 11 of
    // row 2. The row's text above ends at the colon because trailing blanks are left out of it.
    EXPECT_EQ(terminal_->cursorPosition(), QPoint(11, 2));
    EXPECT_GT(terminal_->cellWidth(), 0);
    EXPECT_GT(terminal_->cellHeight(), 0);
}

TEST_F(TerminalWidgetTest, GridFollowsTheSizeOnceItRests)
{
    // The width that the grid cannot use is the scroll bar plus a margin of 6 on both sides, which
    // is the 12 in the sizes below; the height loses 12 as well.
    const int bar = terminal_->scrollBar()->sizeHint().width();
    const int cw = terminal_->cellWidth();
    const int ch = terminal_->cellHeight();
    QSignalSpy resized(terminal_.get(), &TerminalWidget::sig_resize);

    struct Case
    {
        QSize size;
        QSize grid;
    };
    // The cases run in order on one widget. The second adds one pixel less than a cell in both
    // directions, and the remainder gives no extra column or row. The third is smaller than the
    // margins and still leaves a grid of 1 by 1, since a terminal cannot have zero cells. The last
    // goes back to 80 by 24 for the sign-in below.
    for (const Case& c :
         {Case{QSize(bar + 12 + 100 * cw, 12 + 30 * ch), QSize(100, 30)},
          Case{QSize(bar + 12 + 100 * cw + cw - 1, 12 + 30 * ch + ch - 1), QSize(100, 30)},
          Case{QSize(3, 3), QSize(1, 1)},
          Case{QSize(bar + 12 + 80 * cw, 12 + 24 * ch), QSize(80, 24)}})
    {
        terminal_->resize(c.size);
        // The grid follows kResizeFinishDelay (150 ms) after the last change of size, so this wait
        // of 10 ms is far shorter than the delay, and the real waiting is done below.
        QTest::qWait(10);
        // Nothing changes while the size still moves.
        if (c.grid != QSize(terminal_->columns(), terminal_->rows()))
        {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QSize(terminal_->columns(), terminal_->rows()) == c.grid; }, 2000));
        }
        EXPECT_EQ(QSize(terminal_->columns(), terminal_->rows()), c.grid);
    }
    // Before sign-in the host learns nothing of the grid.
    EXPECT_EQ(resized.count(), 0);

    signIn();
    terminal_->resize(QSize(bar + 12 + 90 * cw, 12 + 20 * ch));
    // Signing in emits sig_resize once with the grid of that moment, and the new size emits it a
    // second time. That is why two signals are awaited and the one at index 1 is examined.
    ASSERT_TRUE(QTest::qWaitFor([&] { return resized.count() == 2; }, 2000));
    EXPECT_EQ(resized.at(1).at(0).toInt(), 90);
    EXPECT_EQ(resized.at(1).at(1).toInt(), 20);
}

TEST_F(TerminalWidgetTest, PromptCollectsNameAndHiddenPassword)
{
    QSignalSpy credentials(terminal_.get(), &TerminalWidget::sig_credentials);
    QSignalSpy resized(terminal_.get(), &TerminalWidget::sig_resize);

    key(Qt::Key_Backspace);  // Nothing to erase: nothing written.
    EXPECT_EQ(terminal_->lines(0)[2], QStringLiteral("User name:"));
    // Four characters are typed and the last is erased, so "bobx" must become "bob" on the screen
    // and in the credentials.
    for (QChar c : QStringLiteral("bobx")) key(Qt::Key_A, Qt::NoModifier, QString(c));
    key(Qt::Key_Backspace);
    EXPECT_EQ(terminal_->lines(0)[2], QStringLiteral("User name: bob"));
    key(Qt::Key_Return);
    EXPECT_EQ(terminal_->mode(), TerminalWidget::LOGIN_PASSWORD);
    for (QChar c : QStringLiteral("pw!x")) key(Qt::Key_A, Qt::NoModifier, QString(c));
    key(Qt::Key_Backspace);
    key(Qt::Key_Left);  // No text: ignored.
    // The row shows the bare prompt although three characters of the password are held by now:
    // neither the characters nor placeholders for them are echoed.
    EXPECT_EQ(terminal_->lines(0)[3], QStringLiteral("Password:"));
    key(Qt::Key_Enter);

    EXPECT_EQ(terminal_->mode(), TerminalWidget::CONNECTED);
    ASSERT_EQ(credentials.count(), 1);
    EXPECT_EQ(credentials.at(0).at(0).toString(), QStringLiteral("bob"));
    EXPECT_EQ(credentials.at(0).at(1).value<SecureString>().toString(), QStringLiteral("pw!"));
    // Completing the prompt tells the host side the grid exactly once, 80 by 24 here. The name and
    // the password leave through sig_credentials alone, so nothing may appear on sig_input.
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(0).toInt(), 80);
    EXPECT_EQ(resized.at(0).at(1).toInt(), 24);
    EXPECT_TRUE(input_->isEmpty());
}

TEST_F(TerminalWidgetTest, StoredCredentialReplacesWhatWasTypedAndRefusalRestartsThePrompt)
{
    QSignalSpy credentials(terminal_.get(), &TerminalWidget::sig_credentials);
    key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    key(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    terminal_->login(QStringLiteral("root"), SecureString(QStringLiteral("toor")));
    // The two typed letters are gone from the row: the stored name takes their place instead of
    // being appended as "abroot".
    EXPECT_EQ(terminal_->lines(0)[2], QStringLiteral("User name: root"));
    EXPECT_EQ(terminal_->lines(0)[3], QStringLiteral("Password:"));
    ASSERT_EQ(credentials.count(), 1);
    EXPECT_EQ(credentials.at(0).at(0).toString(), QStringLiteral("root"));

    terminal_->login(QStringLiteral("again"), SecureString());  // Signed in: ignored.
    EXPECT_EQ(credentials.count(), 1);

    terminal_->onResult(5);  // Not a refusal.
    EXPECT_EQ(terminal_->mode(), TerminalWidget::CONNECTED);
    // This result restarts the prompt below the old one: rows 2 and 3 hold the first attempt, row
    // 5 the message and row 6 the new user name prompt. The mode is back at LOGIN_USER, which lets
    // login() work again.
    terminal_->onResult(2);
    EXPECT_EQ(terminal_->mode(), TerminalWidget::LOGIN_USER);
    const QStringList lines = terminal_->lines(0);
    EXPECT_EQ(lines[5], QStringLiteral("Authentication failed."));
    EXPECT_EQ(lines[6], QStringLiteral("User name:"));

    // From any prompt other than a fresh user name, login starts a new line.
    key(Qt::Key_Return);
    terminal_->login(QStringLiteral("second"), SecureString(QStringLiteral("pw")));
    ASSERT_EQ(credentials.count(), 2);
    EXPECT_EQ(credentials.at(1).at(0).toString(), QStringLiteral("second"));
    EXPECT_EQ(credentials.at(1).at(1).value<SecureString>().toString(), QStringLiteral("pw"));
    // Return on the prompt in row 6 moved on to row 7. As that is no longer a fresh user name
    // prompt, login() opens row 8 for its own instead of writing over row 7.
    EXPECT_EQ(terminal_->lines(0)[8], QStringLiteral("User name: second"));
}

// What an agent reads or sees of the terminal is what the screen shows after a sign-in with a
// user name of blanks: the saved name is blank on the prompt's line, also where it wraps or once
// it scrolled off, while the person at the screen still sees it, and text that the host writes
// over it later is read as it is.
TEST(TerminalWidgetSavedNameTest, AgentsReadAndSeeNoSavedUserName)
{
    // The second name wraps: on the 80-column starting grid the prompt takes 11 columns, so 69
    // characters stay on its row and 31 go to the next. In the third case forty lines of output
    // push the name off the 24-row screen, so it can be found in the scrollback but not in a
    // picture.
    const struct
    {
        QString name;
        QByteArray output;
        bool name_on_screen;
    } cases[] = {
        {QStringLiteral("Rosalind-7"), QByteArray(), true},
        {QStringLiteral("R").repeated(100), QByteArray(), true},
        {QStringLiteral("Rosalind-7"), QByteArray("$ ls\r\n").repeated(40), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.left(12).toStdString() + " " + c.output.left(8).toStdString());
        TerminalWidget saved;
        TerminalWidget blanks;
        saved.resize(500, 300);
        blanks.resize(500, 300);
        saved.login(c.name, SecureString(QStringLiteral("pw")));
        // The comparison terminal signs in with as many blanks as the name has characters, so that
        // wrapping, cursor and scrolling come out equal and the name itself is the one possible
        // difference.
        blanks.login(QString(c.name.size(), QLatin1Char(' ')), SecureString(QStringLiteral("pw")));
        writeWhole(&saved, c.output);
        writeWhole(&blanks, c.output);

        EXPECT_TRUE(saved.lines(1000).join(QString()).contains(c.name.left(20)));
        EXPECT_EQ(saved.linesWithoutSavedNames(1000), blanks.lines(1000));
        // An ordinary grab must still differ while the name is visible. Otherwise the comparison
        // of the filtered picture below would pass even if names were not painted at all.
        EXPECT_EQ(saved.grab().toImage() != blanks.grab().toImage(), c.name_on_screen);
        EXPECT_EQ(saved.pictureWithoutSavedNames(), blanks.grab().toImage());
    }

    TerminalWidget terminal;
    terminal.login(QStringLiteral("Rosalind-7"), SecureString(QStringLiteral("pw")));
    // Moves to row 3, column 1, counted from 1, which is index 2 and so the prompt's row, erases
    // it and writes text of the host's own. Blanking must follow the echoed cells and not the
    // place on the screen, or this text would lose characters.
    terminal.writeOutput("\x1b[3;1H\x1b[2KUser name: from the host\r\n");
    EXPECT_EQ(terminal.linesWithoutSavedNames(0)[2], QStringLiteral("User name: from the host"));
}

TEST_F(TerminalWidgetTest, EmulatorAnswersReachTheHostOnlyWhenSignedIn)
{
    // The sequence asks for the cursor position, and the emulator produces an answer by itself. It
    // must be dropped before sign-in just like the text, key and paste below.
    terminal_->writeOutput("\x1b[6n");
    EXPECT_TRUE(input_->isEmpty());
    terminal_->sendText(QStringLiteral("ls\n"));
    terminal_->sendKey(Qt::Key_A, Qt::NoModifier);
    terminal_->paste();
    EXPECT_TRUE(input_->isEmpty());

    signIn();
    // Puts the cursor at row 2, column 5 and then asks for position and status. Both answers
    // arisen from one write leave together in a single signal, in the order of the questions.
    terminal_->writeOutput("\x1b[2;5H\x1b[6n\x1b[5n");
    ASSERT_EQ(input_->count(), 1);
    EXPECT_EQ(input_->at(0).at(0).toByteArray(), QByteArray("\x1b[2;5R\x1b[0n"));
}

TEST_F(TerminalWidgetTest, KeysAreEncodedAsTheEmulatorDoes)
{
    signIn();
    struct Case
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QByteArray expected;
    };
    // The expected bytes are either written out or taken from bareKey(). Alt puts ESC before the
    // character, and where an event has no text the character comes from the key code, with Shift
    // deciding its case. The emoji is a surrogate pair in the text and must become one sequence of
    // four UTF-8 bytes. The literals after "\x1b" are split because a following "a" or "A" would
    // be read as another hex digit of the escape.
    const Case cases[] = {
        {"ctrl+c", Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), "\x03"},
        {"alt+shift+a", Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("A"),
         "\x1b"
         "A"},
        {"alt+a without text", Qt::Key_A, Qt::AltModifier, QString(),
         "\x1b"
         "a"},
        {"alt+shift+a without text", Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, QString(),
         "\x1b"
         "A"},
        {"backtab", Qt::Key_Backtab, Qt::ShiftModifier, QString(),
         bareKey(VTERM_KEY_TAB, VTERM_MOD_SHIFT)},
        {"f13", Qt::Key_F13, Qt::NoModifier, QString(), bareKey(VTERM_KEY_FUNCTION(13), 0)},
        {"f1", Qt::Key_F1, Qt::NoModifier, QString(), bareKey(VTERM_KEY_FUNCTION(1), 0)},
        {"ctrl+up", Qt::Key_Up, Qt::ControlModifier, QString(),
         bareKey(VTERM_KEY_UP, VTERM_MOD_CTRL)},
        {"return", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), "\r"},
        {"emoji", 0, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80"},
        {"cyrillic", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xD0\xB6"), "\xD0\xB6"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        key(c.key, c.modifiers, c.text);
        EXPECT_EQ(takeInput(), c.expected);
    }

    // Shift alone sends nothing.
    key(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(input_->isEmpty());

    // For the MCP tools: characters with their modifiers, and special keys through the table.
    terminal_->sendKey('x', Qt::AltModifier);
    EXPECT_EQ(takeInput(), QByteArray("\x1b"
                                      "x"));
    terminal_->sendKey(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(takeInput(), QByteArray("\x1b"));
}

TEST_F(TerminalWidgetTest, CopyShortcutCopiesWithoutSendingAndKeysSnapToTheBottom)
{
    signIn();
    // The row is taken before the write, since the text lands where the cursor is now.
    // selectWordAt() expects an absolute line, so the size of the scrollback is added to it.
    const int row = terminal_->cursorPosition().y();
    terminal_->writeOutput("hello world\r\n");
    terminal_->selectWordAt({terminal_->scrollbackSize() + row, 1});
    QGuiApplication::clipboard()->clear();
    // The event carries the text 0x03, which the Ctrl+C case above sends to the host. With Shift
    // held it has to copy instead, and the clipboard was cleared before so that older text cannot
    // satisfy the check.
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x03"));
    EXPECT_TRUE(input_->isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));

    // Sixty lines are more than the screen holds, which gives the scrollback at least the 10 lines
    // needed for the offset.
    pushLines(60);
    terminal_->setScrollOffset(10);
    ASSERT_EQ(terminal_->scrollOffset(), 10);
    key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(terminal_->scrollOffset(), 0);
    EXPECT_FALSE(terminal_->hasSelection());
    EXPECT_EQ(takeInput(), QByteArray("x"));
}

TEST_F(TerminalWidgetTest, PasteConvertsLineEndsAndCannotLeaveTheBracketedPaste)
{
    signIn();
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("a\r\nb\nc"));
    terminal_->paste();
    // Both CR LF and a lone LF become a single CR, the byte that the Return key sends.
    EXPECT_EQ(takeInput(), QByteArray("a\rb\rc"));

    terminal_->writeOutput("\x1b[?2004h");  // The shell asks for bracketed paste.
    clipboard->setText(
        QStringLiteral("echo a\n\x1b[201~\nrm x\t\x07\x9b"
                       "1\n"));
    terminal_->paste();
    // Traced through: the brackets ESC[200~ and ESC[201~ enclose the text, LF becomes CR and TAB
    // stays. The ESC inside the clipboard's text is removed, so its "[201~" is left as plain
    // characters and does not end the paste early. The controls 0x07 and 0x9b vanish, and the "1"
    // after them remains.
    EXPECT_EQ(takeInput(), QByteArray("\x1b[200~echo a\r[201~\rrm x\t1\r\x1b[201~"));

    clipboard->clear();
    terminal_->paste();
    // Bracketed paste is still on here, so an empty clipboard must not send an empty pair of
    // brackets either.
    EXPECT_TRUE(input_->isEmpty());

    // Text from the MCP tools keeps everything but the line ends and is never bracketed.
    terminal_->sendText(QStringLiteral("a\r\nb\n\x1b"));
    EXPECT_EQ(takeInput(), QByteArray("a\rb\r\x1b"));
}

TEST_F(TerminalWidgetTest, ScrollbackKeepsFiveThousandLinesAndAScrolledViewStill)
{
    pushLines(TerminalWidget::kMaxScrollback + 1 + 23);
    // 5024 lines written: the first 5001 went up; the oldest is gone.
    EXPECT_EQ(terminal_->scrollbackSize(), TerminalWidget::kMaxScrollback);
    EXPECT_EQ(terminal_->lines(1).first(), QStringLiteral("line 5000"));
    EXPECT_TRUE(terminal_->scrollBar()->isVisibleTo(terminal_.get()));

    // A view at the very top cannot keep its lines once the scrollback is full, because the oldest
    // is dropped for the new one. The offset therefore stays at its maximum instead of growing
    // past it.
    terminal_->setScrollOffset(TerminalWidget::kMaxScrollback);
    pushLines(1);
    EXPECT_EQ(terminal_->scrollOffset(), TerminalWidget::kMaxScrollback);

    terminal_->setScrollOffset(10);
    pushLines(1);
    // The offset counts from the bottom, so it must grow by one with a new line for the view to
    // stay on the same text. The scroll bar counts from the top, which is why its value is the
    // maximum less the offset.
    EXPECT_EQ(terminal_->scrollOffset(), 11);
    EXPECT_EQ(terminal_->scrollBar()->value(),
              terminal_->scrollBar()->maximum() - terminal_->scrollOffset());

    // Offsets out of range are bounded to 0 and the size of the scrollback rather than refused.
    terminal_->setScrollOffset(-4);
    EXPECT_EQ(terminal_->scrollOffset(), 0);
    terminal_->setScrollOffset(1000000);
    EXPECT_EQ(terminal_->scrollOffset(), TerminalWidget::kMaxScrollback);

    // The alternate screen has no scrollback of its own.
    terminal_->writeOutput("\x1b[?1049h");
    EXPECT_TRUE(terminal_->isAltScreen());
    EXPECT_EQ(terminal_->scrollOffset(), 0);
    EXPECT_FALSE(terminal_->scrollBar()->isVisibleTo(terminal_.get()));
    terminal_->setScrollOffset(5);
    EXPECT_EQ(terminal_->scrollOffset(), 0);
}

int countOf(const QStringList& lines, QChar c)
{
    // Counting characters across rows makes the result independent of wrapping: 4096 of them at 80
    // columns fill 51 rows and 16 cells of the next.
    int count = 0;
    for (const QString& line : lines) count += static_cast<int>(line.count(c));
    return count;
}

// Output left for later passes no longer belongs to the caller: a view of a buffer that goes away
// once the call returns (the script dialog hands on a view of the host's message) still comes
// out whole, as it was.
TEST_F(TerminalWidgetTest, OutputLeftForLaterPassesOutlivesTheCallersBuffer)
{
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    // Each reading moves the time on by a whole budget, so a pass is spent after its first slice
    // and most of the output has to wait. The lambda shares ownership of the time, because the
    // widget keeps the clock beyond the end of this test's body.
    terminal_->setClockForTesting([now] { return *now += TerminalOutputQueue::kPassBudget; });
    terminal_->startView(80, 24);

    {
        auto buffer = std::make_unique<std::string>(std::string(4096, 'y') + "\r\nend");
        // fromRawData() does not copy, so the array points into the buffer. Overwriting it with
        // 'z' before it is freed turns a kept pointer into a visible error: stale reads would show
        // up as 'z' in the count below.
        terminal_->writeOutput(
            QByteArray::fromRawData(buffer->data(), static_cast<qsizetype>(buffer->size())));
        ASSERT_TRUE(terminal_->hasPendingOutput());
        std::fill(buffer->begin(), buffer->end(), 'z');
    }

    ASSERT_TRUE(test::pumpUntil([&] { return !terminal_->hasPendingOutput(); }));
    const QStringList lines = terminal_->lines(TerminalWidget::kMaxScrollback);
    EXPECT_EQ(countOf(lines, u'y'), 4096);
    EXPECT_EQ(countOf(lines, u'z'), 0);
    EXPECT_TRUE(terminal_->lines(0).contains(QStringLiteral("end")));
}

TEST_F(TerminalWidgetTest, APassWritesABoundedSliceAndTheRestFollowsOnLaterPasses)
{
    // Every reading of the clock costs a whole pass's time: each pass writes one slice.
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    terminal_->setClockForTesting([now] { return *now += TerminalOutputQueue::kPassBudget; });
    // A grid that stays while the loop runs.
    terminal_->startView(80, 24);
    QSignalSpy written(terminal_.get(), &TerminalWidget::sig_outputWritten);

    terminal_->writeOutput(QByteArray(4096, 'x') + "\r\nend");
    // The part written at once is exactly one slice of the smallest size, whatever the machine's
    // speed, since the clock allows no second one in this pass.
    EXPECT_EQ(countOf(terminal_->lines(TerminalWidget::kMaxScrollback), u'x'),
              int(TerminalOutputQueue::kMinSlice));
    EXPECT_TRUE(terminal_->hasPendingOutput());
    EXPECT_FALSE(terminal_->readyForOutput());

    // One run of the event loop brings at least one more slice but not the whole output, so the
    // count lies strictly in between. sig_outputWritten must stay silent as long as something
    // waits, because a writer takes it as leave to hand over more.
    QCoreApplication::processEvents();
    const int after_two = countOf(terminal_->lines(TerminalWidget::kMaxScrollback), u'x');
    EXPECT_GT(after_two, int(TerminalOutputQueue::kMinSlice));
    EXPECT_LT(after_two, 4096);
    EXPECT_TRUE(written.isEmpty());

    ASSERT_TRUE(test::pumpUntil([&] { return !written.isEmpty(); }));
    EXPECT_FALSE(terminal_->hasPendingOutput());
    EXPECT_EQ(countOf(terminal_->lines(TerminalWidget::kMaxScrollback), u'x'), 4096);
    EXPECT_TRUE(terminal_->lines(0).contains(QStringLiteral("end")));
}

TEST_F(TerminalWidgetTest, APassWritesAtMostItsBytesHoweverFastTheEmulatorGoes)
{
    // A clock that stands still: only the bytes bound the pass.
    const QByteArray lines = (QByteArray(98, 'y') + "\r\n").repeated(30000);
    // The text has 30000 lines of 100 bytes, 3,000,000 bytes in all. This guards the premise of
    // the test: if the limit were raised so far that one or two passes took everything, the test
    // would stop here instead of proving nothing.
    ASSERT_GT(size_t(lines.size()), 2 * TerminalOutputQueue::kMaxPassBytes);
    terminal_->startView(80, 24);
    QSignalSpy written(terminal_.get(), &TerminalWidget::sig_outputWritten);

    terminal_->writeOutput(lines + "end");
    EXPECT_TRUE(terminal_->hasPendingOutput());
    EXPECT_FALSE(terminal_->lines(0).contains(QStringLiteral("end")));

    ASSERT_TRUE(test::pumpUntil([&] { return !written.isEmpty(); }));
    const QStringList shown = terminal_->lines(TerminalWidget::kMaxScrollback);
    EXPECT_EQ(terminal_->scrollbackSize(), TerminalWidget::kMaxScrollback);
    EXPECT_TRUE(shown.contains(QStringLiteral("end")));
    // The tail of the output, whole: 98 characters wrap into a full row and the rest.
    const int columns = 80;
    // Each line of 98 characters gives a row of 80 and one of 18. Rows of any other length before
    // "end" would mean that bytes were lost, doubled or swapped where two slices meet. The check
    // is an ASSERT so that one shift does not report thousands of rows.
    for (qsizetype i = 0; i < shown.indexOf(QStringLiteral("end")); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(shown[i] == QString(columns, u'y') || shown[i] == QString(98 - columns, u'y'));
    }
}

TEST_F(TerminalWidgetTest, AnswersAndKeysKeepTheirOrderThroughAFlood)
{
    signIn();
    const QByteArray flood = (QByteArray(78, 'y') + "\r\n").repeated(30000);
    // One query stands before the flood and one behind it, so the two answers show how far the
    // emulator has read. The flood is 2,400,000 bytes, too many for the first pass.
    terminal_->writeOutput("\x1b[6n" + flood + "\x1b[5n");
    ASSERT_TRUE(terminal_->hasPendingOutput());

    // The answer to the query written so far leaves at once; a key typed meanwhile after it.
    const QByteArray position = takeInput();
    EXPECT_TRUE(position.startsWith("\x1b[") && position.endsWith("R")) << position.toStdString();
    // The key goes out at once although output still waits. The answer to the last query can come
    // just after the emulator has worked through the flood, so it follows the key.
    key(Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    EXPECT_EQ(takeInput(), QByteArray("k"));

    ASSERT_TRUE(test::pumpUntil([&] { return !terminal_->hasPendingOutput(); }));
    EXPECT_EQ(takeInput(), QByteArray("\x1b[0n"));
}

TEST_F(TerminalWidgetTest, ABellFloodBeepsAndFlashesAFewTimesASecond)
{
    auto now = std::make_shared<std::chrono::steady_clock::time_point>(
        std::chrono::steady_clock::time_point() + 1h);
    terminal_->setClockForTesting([now] { return *now; });
    int beeps = 0;
    terminal_->setBeepForTesting([&beeps] { ++beeps; });

    // The clock stands still during the write, so a hundred thousand bells fall into one moment
    // and count as one beep.
    terminal_->writeOutput(QByteArray(100000, '\a'));
    EXPECT_EQ(beeps, 1);

    struct Case
    {
        std::chrono::milliseconds later;
        int beeps;
    };
    // The times add up from case to case. With an interval of 250 ms, 249 ms after the first beep
    // is too early and 1 ms more is enough, so the limit itself counts as passed. The last step
    // covers four intervals but gives one beep: quiet time is not saved up for several.
    const Case cases[] = {
        {TerminalWidget::kBellInterval - 1ms, 1},
        {1ms, 2},
        {0ms, 2},
        {TerminalWidget::kBellInterval * 4, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.later.count());
        *now += c.later;
        terminal_->writeOutput("\a\a\a");
        EXPECT_EQ(beeps, c.beeps);
    }
}

TEST_F(TerminalWidgetTest, LinesGiveTheAskedScrollbackThenTheScreen)
{
    pushLines(30);
    const int scrollback = terminal_->scrollbackSize();
    ASSERT_GT(scrollback, 0);
    struct Case
    {
        int n;
        int expected;
    };
    // A negative count is treated as 0 and one beyond the scrollback as all of it, so the result
    // has the screen's 24 rows plus between 0 and the whole scrollback.
    for (const Case& c : {Case{0, 24}, Case{-5, 24}, Case{2, 26}, Case{100000, scrollback + 24}})
    {
        SCOPED_TRACE(c.n);
        const QStringList lines = terminal_->lines(c.n);
        ASSERT_EQ(lines.size(), c.expected);
        EXPECT_EQ(lines.mid(lines.size() - 24), terminal_->lines(0));
    }
    const QStringList all = terminal_->lines(100000);
    // The lines asked for are the newest of the scrollback, still oldest first: with 2 asked, the
    // first is the one at scrollback - 2. lineText() uses the same absolute numbering, in which
    // the screen's second row is scrollback + 1.
    EXPECT_EQ(terminal_->lines(2).first(), all[scrollback - 2]);
    EXPECT_EQ(all.first(), terminal_->lineText(0, 0, 80));
    EXPECT_EQ(all[scrollback + 1], terminal_->lineText(scrollback + 1, 0, 80));
}

TEST_F(TerminalWidgetTest, ShrinkingGridDropsTheRowsItPushesOut)
{
    // The text goes on the last row so that the cursor is there. When the grid shrinks to 10 rows,
    // the upper 14 must give way, and they are dropped instead of entering the scrollback.
    terminal_->writeOutput("\x1b[24;1Hbottom");
    ASSERT_EQ(terminal_->cursorPosition(), QPoint(6, 23));
    const int bar = terminal_->scrollBar()->sizeHint().width();
    terminal_->resize(bar + 12 + 80 * terminal_->cellWidth(), 12 + 10 * terminal_->cellHeight());
    ASSERT_TRUE(QTest::qWaitFor([&] { return terminal_->rows() == 10; }, 2000));
    EXPECT_EQ(terminal_->scrollbackSize(), 0);
    EXPECT_EQ(terminal_->lines(100).size(), 10);
    EXPECT_EQ(terminal_->lines(0).last(), QStringLiteral("bottom"));
}

TEST_F(TerminalWidgetTest, ViewModeKeepsItsGridAndTakesNoInput)
{
    terminal_->startView(120, 30);
    EXPECT_EQ(terminal_->mode(), TerminalWidget::VIEW);
    terminal_->resize(300, 200);
    // Longer than kResizeFinishDelay (150 ms), so a delayed change of the grid would have happened
    // by the time it is checked.
    QTest::qWait(200);
    EXPECT_EQ(terminal_->columns(), 120);
    EXPECT_EQ(terminal_->rows(), 30);
    EXPECT_EQ(terminal_->lines(0).size(), 30);
    // The minimum width covers all 120 columns and both margins of 6, so the fixed grid cannot be
    // cut off by a narrow window's layout.
    EXPECT_GE(terminal_->minimumWidth(), 120 * terminal_->cellWidth() + 12);

    terminal_->writeOutput("\x1b[6n");
    key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    terminal_->login(QStringLiteral("u"), SecureString());
    EXPECT_TRUE(input_->isEmpty());
    EXPECT_EQ(terminal_->mode(), TerminalWidget::CONNECTED);  // login still completes a prompt.
}

TEST_F(TerminalWidgetTest, DoubleWidthCharactersAddOnceToTextAndPaintTwoCells)
{
    terminal_->startView(20, 3);
    // A wide character on a coloured background, then a narrow one.
    terminal_->writeOutput(QByteArray("\x1b[41m") + QString::fromUtf8("\xE4\xB8\xAD").toUtf8() +
                           "\x1b[0m" + "x");
    EXPECT_EQ(terminal_->lineText(0, 0, 20),
              QString::fromUtf8("\xE4\xB8\xAD") + QStringLiteral("x"));
    // The wide character takes columns 0 and 1 and belongs to its first one. A range that starts
    // at column 1 meets the second half, which adds neither the character nor a blank. An empty
    // range such as 3 to 3 gives an empty text.
    EXPECT_EQ(terminal_->lineText(0, 1, 20), QStringLiteral("x"));
    EXPECT_EQ(terminal_->lineText(0, 3, 3), QString());

    terminal_->resize(terminal_->minimumSize());
    const QImage image = terminal_->grab().toImage();
    const int cw = terminal_->cellWidth();
    const int y = TerminalWidget::kMargin + terminal_->cellHeight() - 1;
    // Red (palette 1) under both halves, the default background after them.
    const QColor first = image.pixelColor(TerminalWidget::kMargin + 1, y);
    // Two pixels before the end of the second cell, so a background painted one cell wide would
    // show the default colour here.
    const QColor second = image.pixelColor(TerminalWidget::kMargin + cw + cw - 2, y);
    EXPECT_GT(first.red(), 150);
    EXPECT_LT(first.green(), 60);
    EXPECT_EQ(second, first);
    EXPECT_EQ(image.pixelColor(TerminalWidget::kMargin + 2 * cw + cw / 2, y).name(),
              QStringLiteral("#1e1e1e"));
}

TEST_F(TerminalWidgetTest, ReverseVideoSwapsTheDefaultColours)
{
    terminal_->startView(10, 2);
    terminal_->writeOutput("\x1b[7m \x1b[0m");
    terminal_->resize(terminal_->minimumSize());
    const QImage image = terminal_->grab().toImage();
    // The cell holds a space, so the pixel shows pure background, which is the default text colour
    // after the swap. The margin pixel at (1, 1) belongs to no cell and keeps the default
    // background.
    EXPECT_EQ(image.pixelColor(TerminalWidget::kMargin + 1, TerminalWidget::kMargin + 1).name(),
              QStringLiteral("#d4d4d4"));
    EXPECT_EQ(image.pixelColor(1, 1).name(), QStringLiteral("#1e1e1e"));
}

TEST_F(TerminalWidgetTest, EveryCellKeepsItsOwnBackground)
{
    terminal_->startView(12, 4);
    terminal_->resize(terminal_->minimumSize());
    // Backgrounds that meet, break off and go on, a selection that starts inside a coloured
    // stretch, blank stretches where one row's ends just before the next row's begins, and a
    // wide character before a stretch that ends the screen.
    terminal_->writeOutput(
        "\x1b[?25l"
        "\x1b[48;2;200;0;0mac\x1b[48;2;0;200;0mex\x1b[0mmn"
        "\x1b[48;2;200;0;0m  \x1b[48;2;0;0;200muv\x1b[0m\r\n"
        "\x1b[48;2;0;0;200m\x1b[6X\x1b[0m\r\n"
        "\x1b[7G\x1b[48;2;0;0;200m\x1b[K\x1b[0m\r\n"
        "x\x1b[48;2;200;0;0m\xE4\xB8\xAD\x1b[48;2;0;200;0m\x1b[K");
    terminal_->selectWordAt({0, 3});  // "acexmn": the columns 0 to 5.
    const QImage image = terminal_->grab().toImage();

    const QString s = terminal_->palette().color(QPalette::Highlight).name();
    const QString o = QStringLiteral("#1e1e1e");
    const QString r = QStringLiteral("#c80000");
    const QString g = QStringLiteral("#00c800");
    const QString b = QStringLiteral("#0000c8");
    // In row 0 the selection covers columns 0 to 5 across red, green and default cells, then two
    // red, two blue and two default ones follow. Row 1 has six cells erased in blue from the left,
    // row 2 is erased from column 6 to the end, so the two blue stretches touch only in reading
    // order. In row 3 the wide character colours columns 1 and 2, and the erased rest is green.
    const QStringList expected[] = {
        {s, s, s, s, s, s, r, r, b, b, o, o},
        {b, b, b, b, b, b, o, o, o, o, o, o},
        {o, o, o, o, o, o, b, b, b, b, b, b},
        {o, r, r, g, g, g, g, g, g, g, g, g},
    };
    // The top left pixel of each cell: no glyph of these reaches it.
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 12; ++column)
        {
            const QColor pixel =
                image.pixelColor(TerminalWidget::kMargin + column * terminal_->cellWidth(),
                                 TerminalWidget::kMargin + row * terminal_->cellHeight());
            EXPECT_EQ(pixel.name().toStdString(), expected[row][column].toStdString())
                << row << ", " << column;
        }
    }
}

TEST_F(TerminalWidgetTest, ScrolledBackLinesPaintAsTheyDidOnTheScreen)
{
    terminal_->startView(40, 6);
    terminal_->resize(terminal_->minimumSize());
    // Six lines of every kind of cell, the cursor hidden: on the screen first, then scrolled
    // up into the scrollback and viewed there at the same rows.
    terminal_->writeOutput(
        "\x1b[?25l"
        "\x1b[31;1mred bold\x1b[0m \x1b[38;5;208;48;2;10;20;30mindexed on rgb\x1b[0m\r\n"
        "\x1b[7mreverse\x1b[0m \x1b[3;4mitalic underlined\x1b[0m tail   \r\n"
        "\x1b[44mblue to the end of the line\x1b[K\x1b[0m\r\n"
        "wide \xE4\xB8\xAD\xE6\x96\x87 and e\xCC\x81 combined\r\n"
        "----------------------------------------\r\n"
        "\x1b[42m \x1b[0m gap \x1b[45m  \x1b[0m");
    const int bar = terminal_->scrollBar()->sizeHint().width();
    // The scroll bar is left out of the picture because it changes with the scrollback, while the
    // text area is expected to stay equal.
    const QRect grid(0, 0, terminal_->width() - bar, terminal_->height());
    const QImage on_screen = terminal_->grab(grid).toImage();

    // The cursor is on the last of six rows, so six line feeds move exactly the six written lines
    // into the scrollback, and an offset of 6 brings them back to the same rows.
    terminal_->writeOutput("\r\n\r\n\r\n\r\n\r\n\r\n");
    ASSERT_EQ(terminal_->scrollbackSize(), 6);
    terminal_->setScrollOffset(6);
    const QImage scrolled_back = terminal_->grab(grid).toImage();
    EXPECT_EQ(scrolled_back, on_screen);

    terminal_->setScrollOffset(0);
    // The screen itself is blank by now. The difference proves that the equal pictures above came
    // from the scrollback and not from a grab that shows the same thing regardless of the offset.
    EXPECT_NE(terminal_->grab(grid).toImage(), on_screen);
}

TEST_F(TerminalWidgetTest, BlueTextReadsOnTheBackground)
{
    terminal_->startView(20, 2);
    // Blue and bright blue, as `ls` paints directories and many prompts their paths.
    terminal_->writeOutput("\x1b[?25l\x1b[34mBLUE\x1b[0m \x1b[94mBRIGHT\x1b[0m");
    terminal_->resize(terminal_->minimumSize());
    const QImage image = terminal_->grab().toImage();
    const int cw = terminal_->cellWidth();
    const int ch = terminal_->cellHeight();
    const int m = TerminalWidget::kMargin;
    // 4.5:1 is the usual floor for text.
    EXPECT_GE(test::contrastInArea(image, QRect(m, m, 4 * cw, ch)), 4.5);
    EXPECT_GE(test::contrastInArea(image, QRect(m + 5 * cw, m, 6 * cw, ch)), 4.5);
}

TEST_F(TerminalWidgetTest, UnderlineStaysUnderItsOwnCells)
{
    terminal_->startView(30, 2);
    terminal_->writeOutput("plain     \x1b[4munderlined\x1b[0m");
    terminal_->resize(terminal_->minimumSize());
    const QImage image = terminal_->grab().toImage();
    const int cw = terminal_->cellWidth();
    // Under the plain word nothing is drawn below the baseline; under the underlined one a
    // line is.
    auto lit = [&](int first_cell, int last_cell)
    {
        // Scans the lower half of the first row, one line of pixels at a time, over the cells from
        // first_cell up to but not including last_cell.
        for (int y = TerminalWidget::kMargin + terminal_->cellHeight() / 2;
             y < TerminalWidget::kMargin + terminal_->cellHeight(); ++y)
        {
            int count = 0;
            for (int x = TerminalWidget::kMargin + first_cell * cw;
                 x < TerminalWidget::kMargin + last_cell * cw; ++x)
            {
                count += image.pixelColor(x, y).lightness() > 100;
            }
            // Strokes of letters leave gaps, so light pixels over more than three quarters of the
            // width are taken as a drawn line. The default background, #1e1e1e, is far below the
            // lightness of 100 used above.
            if (count > (last_cell - first_cell) * cw * 3 / 4)
                return true;
        }
        return false;
    };
    // "plain" and five blanks take columns 0 to 9, and the ten letters of "underlined" take 10 to
    // 19.
    EXPECT_FALSE(lit(0, 5));
    EXPECT_TRUE(lit(10, 20));
}

TEST_F(TerminalWidgetTest, WheelScrollsLocallyOrReportsToTheApplication)
{
    signIn();
    pushLines(40);
    terminal_->resize(800, 500);
    const QPointF at(TerminalWidget::kMargin + 2.0 * terminal_->cellWidth() + 1,
                     TerminalWidget::kMargin + 1.0);
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers)
    {
        // The angle is given in Qt's units, in which a usual notch is 120. The position lies in
        // column 2 of row 0, counted from 0, and matters for the report to the application below.
        QWheelEvent event(at, terminal_->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(terminal_.get(), &event);
    };

    wheel(60, Qt::NoModifier);  // Less than a notch.
    EXPECT_EQ(terminal_->scrollOffset(), 0);
    wheel(120, Qt::NoModifier);
    // One notch moves the view by three lines. The two notches back would lead to -3 and stop at
    // the bottom.
    EXPECT_EQ(terminal_->scrollOffset(), 3);
    wheel(-240, Qt::NoModifier);
    EXPECT_EQ(terminal_->scrollOffset(), 0);

    terminal_->writeOutput("\x1b[?1000h");  // Click reporting.
    input_->clear();
    wheel(120, Qt::NoModifier);
    // The report is ESC [ M and three bytes, each raised by 32: 64 for the wheel turned up, then
    // column 3 and row 1, counted from 1. The view stays where it is, since the application has
    // taken the wheel.
    EXPECT_EQ(takeInput(), QByteArray("\x1b[M") + char(32 + 64) + char(32 + 3) + char(32 + 1));
    EXPECT_EQ(terminal_->scrollOffset(), 0);
    // Shift keeps the wheel for the widget even while the application asks for mouse reports, so
    // the scrollback stays within reach.
    wheel(120, Qt::ShiftModifier);
    EXPECT_TRUE(input_->isEmpty());
    EXPECT_EQ(terminal_->scrollOffset(), 3);
}

TEST_F(TerminalWidgetTest, MouseSelectsCellsWordsAndLines)
{
    terminal_->startView(40, 5);
    terminal_->resize(terminal_->minimumSize());
    terminal_->writeOutput("ab a.b.c  end\r\nsecond line");
    const int cw = terminal_->cellWidth();
    const int ch = terminal_->cellHeight();
    auto point = [&](int column, int row)
    {
        // Aims at the middle of a cell, so rounding at the edges cannot pick a neighbour.
        return QPoint(TerminalWidget::kMargin + column * cw + cw / 2,
                      TerminalWidget::kMargin + row * ch + ch / 2);
    };

    // A press at x = 0 and a drag into the right margin: from column 0 to the end of the line.
    QTest::mousePress(terminal_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(0, point(0, 0).y()));
    // A move event names no button of its own; the one held down is given in the set of pressed
    // buttons, which is what marks this as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(terminal_->width() - 1, point(0, 0).y()),
                     terminal_->mapToGlobal(QPointF(terminal_->width() - 1, point(0, 0).y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(terminal_.get(), &move);
    QTest::mouseRelease(terminal_.get(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(terminal_->width() - 1, point(0, 0).y()));
    EXPECT_EQ(terminal_->selectedText(), QStringLiteral("ab a.b.c  end"));

    struct Case
    {
        int column;
        QString text;
    };
    // The dots in "a.b.c" belong to the word, so column 5 selects columns 3 to 7. Column 2 is the
    // blank between two words, and its text comes out empty.
    for (const Case& c : {Case{5, QStringLiteral("a.b.c")}, Case{2, QString()},
                          Case{0, QStringLiteral("ab")}, Case{11, QStringLiteral("end")}})
    {
        terminal_->selectWordAt({0, c.column});
        EXPECT_EQ(terminal_->selectedText(), c.text) << c.column;
    }
    // A space alone is one cell; trailing spaces fall away in the text.
    terminal_->selectWordAt({0, 8});
    EXPECT_TRUE(terminal_->isSelected(0, 8));
    // Columns 8 and 9 are both blank, yet they are not joined into one stretch as the letters of a
    // word are.
    EXPECT_FALSE(terminal_->isSelected(0, 9));

    // Double click, then a press within the interval: the whole line.
    QTest::mouseDClick(terminal_.get(), Qt::LeftButton, Qt::NoModifier, point(3, 1));
    EXPECT_EQ(terminal_->selectedText(), QStringLiteral("second"));
    QTest::mousePress(terminal_.get(), Qt::LeftButton, Qt::NoModifier, point(3, 1));
    EXPECT_EQ(terminal_->selectedText(), QStringLiteral("second line"));

    terminal_->selectAll();
    // Just the beginning is compared, so it does not matter what the blank rows under the text
    // add.
    EXPECT_TRUE(terminal_->selectedText().startsWith(QStringLiteral("ab a.b.c  end\nsecond line")));
}

TEST_F(TerminalWidgetTest, PasteFilterKeepsOnlyTabAndLineEndsOfTheControls)
{
    struct Case
    {
        QString in;
        QString out;
    };
    // The fourth case removes two C1 controls, 0x9b and 0x85. The fifth marks the edges of the
    // ranges: 0x01 goes, while 0x7f and 0xa0, just before and just after the C1 block of 0x80 to
    // 0x9f, stay. The last shows that a character made of a surrogate pair comes through whole.
    const Case cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("a\tb\rc\nd"), QStringLiteral("a\tb\rc\nd")},
        {QStringLiteral("\x1b[201~rm"), QStringLiteral("[201~rm")},
        {QString(QChar(0x9b)) + QStringLiteral("x") + QChar(0x85), QStringLiteral("x")},
        {QStringLiteral("\x01\x7f") + QChar(0xa0), QStringLiteral("\x7f") + QChar(0xa0)},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    for (const Case& c : cases) EXPECT_EQ(TerminalWidget::pasteSafeText(c.in), c.out);
}

}  // namespace

namespace
{

// Runs |command| in a pseudo terminal of 80 x 24 and gives everything it printed.
QByteArray recordInPty(const QString& command, const QByteArray& input = QByteArray())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Programs choose their escape sequences by TERM and their encoding by the locale, so both are
    // fixed here instead of being inherited from the machine.
    env.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    // The script command provides the pseudo terminal and passes on what the program prints, while
    // its own log goes to /dev/null. stty sets the size from inside before the command starts, as
    // programs lay out their output by it.
    process.start(QStringLiteral("script"), {QStringLiteral("-q"), QStringLiteral("-c"),
                                             QStringLiteral("stty rows 24 cols 80; ") + command,
                                             QStringLiteral("/dev/null")});
    if (!process.waitForStarted())
        return QByteArray();
    process.write(input);
    // After 20 seconds the wait ends and whatever was printed until then is returned. A tool that
    // cannot start gives an empty array, which the caller checks for.
    process.waitForFinished(20000);
    return process.readAllStandardOutput();
}

// What tmux, an emulator of its own, shows of |output| on an 80 x 24 screen.
QStringList tmuxScreen(const QByteArray& output, bool escapes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("output"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(output);
    out.close();

    // A socket in the temporary directory and an empty configuration give a server of its own,
    // apart from any tmux that the user is running and from the user's settings.
    const QString socket = dir.filePath(QStringLiteral("tmux"));
    auto tmux = [&](const QStringList& args)
    {
        QProcess process;
        process.start(QStringLiteral("tmux"),
                      QStringList{QStringLiteral("-S"), socket, QStringLiteral("-f"),
                                  QStringLiteral("/dev/null")} +
                          args);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // The marker file appears when cat is done, and the sleep keeps the pane open, since a pane
    // whose command has ended would close before it could be captured.
    tmux({QStringLiteral("new-session"), QStringLiteral("-d"), QStringLiteral("-x"),
          QStringLiteral("80"), QStringLiteral("-y"), QStringLiteral("24"),
          QStringLiteral("cat '%1'; touch '%1.done'; sleep 60").arg(file)});
    // Waits up to 400 times 50 ms, that is 20 seconds, for the marker.
    for (int i = 0; i < 400 && !QFile::exists(file + QStringLiteral(".done")); ++i)
        QThread::msleep(50);
    QStringList args = {QStringLiteral("capture-pane"), QStringLiteral("-p")};
    if (escapes)
        args.append(QStringLiteral("-e"));
    // tmux reads what cat wrote in its own time, which a busy machine can put off: the screen
    // is taken once two looks 100 ms apart agree.
    QString screen;
    for (int i = 0; i < 50; ++i)
    {
        QThread::msleep(100);
        const QString again = tmux(args);
        // The first look has nothing to be compared with: an empty capture would equal the still
        // empty text and end the loop too early. After 50 looks the latest one is used even if the
        // screen has not settled.
        if (i > 0 && again == screen)
            break;
        screen = again;
    }
    // The pane's sleep would otherwise keep the server running after the test.
    tmux({QStringLiteral("kill-server")});
    // The capture ends with a line break, which would give a 25th, empty row when split.
    if (screen.endsWith(QLatin1Char('\n')))
        screen.chop(1);
    return screen.split(QLatin1Char('\n'));
}

TEST(TerminalWidgetTmuxIntegrationTest, ScreensOfRealProgramsMatchTmux)
{
    if (QStandardPaths::findExecutable(QStringLiteral("tmux")).isEmpty())
        GTEST_SKIP() << "tmux is not installed";

    QTemporaryDir dir;
    QFile long_file(dir.filePath(QStringLiteral("long.txt")));
    ASSERT_TRUE(long_file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 300; ++i)
        long_file.write("line " + QByteArray::number(i) + " of a long file\tTAB\n");
    long_file.close();

    struct Case
    {
        const char* name;
        QString command;
        QByteArray input;
        QString shown;  // Text the screen must hold, so that an empty screen cannot pass.
    };
    const Case cases[] = {
        {"ls", QStringLiteral("ls -C --color=always /usr/bin"), {}, QString()},
        // Two pages forward; the screen is compared before less leaves its alternate screen.
        {"less", QStringLiteral("less '%1'").arg(long_file.fileName()), "  q",
         QStringLiteral("of a long file")},
        {"top", QStringLiteral("top -n 1"), {}, QStringLiteral("Tasks:")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The program runs once and both emulators get the same recording, because a second run of
        // top would print other figures.
        QByteArray output = recordInPty(c.command, c.input);
        ASSERT_FALSE(output.isEmpty());
        // Leaving the alternate screen brings the former screen back. Cutting the recording at the
        // last such sequence keeps the page that the program drew.
        const qsizetype leave = output.lastIndexOf("\x1b[?1049l");
        if (leave >= 0)
            output.truncate(leave);

        TerminalWidget terminal;
        terminal.startView(80, 24);
        writeWhole(&terminal, output);
        const QStringList reference = tmuxScreen(output, false);
        ASSERT_EQ(reference.size(), 24);
        EXPECT_TRUE(reference.join(QLatin1Char('\n')).contains(c.shown));
        // At least ten of the 24 rows must hold text, so two nearly blank screens cannot pass as a
        // match.
        EXPECT_GE(reference.count() - reference.count(QString()), 10);
        EXPECT_EQ(terminal.lines(0), reference);
    }

    // Colours: the first name of the listing is a bold blue folder in both.
    const QByteArray listing = recordInPty(QStringLiteral("ls -d --color=always /usr/share/doc"));
    TerminalWidget terminal;
    terminal.startView(80, 24);
    writeWhole(&terminal, listing);
    VTermScreenCell cell;
    ASSERT_TRUE(terminal.cellAtLine(0, 0, &cell));
    EXPECT_TRUE(cell.attrs.bold);
    ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&cell.fg));
    // Index 4 is blue in the standard palette, the same colour that the sequence 34 selects in
    // tmux's capture below.
    EXPECT_EQ(cell.fg.indexed.idx, 4);
    const QStringList coloured = tmuxScreen(listing, true);
    ASSERT_FALSE(coloured.isEmpty());
    // Bold and colour may arrive as two sequences or joined in one, and both forms mean the same.
    EXPECT_TRUE(coloured[0].startsWith(QStringLiteral("\x1b[1m\x1b[34m")) ||
                coloured[0].startsWith(QStringLiteral("\x1b[1;34m")))
        << coloured[0].toStdString();
}

}  // namespace
