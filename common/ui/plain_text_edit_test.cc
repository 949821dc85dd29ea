/*
 * Drives the multi-line editor through each route by which text can enter and checks the result
 * against a limit in UTF-16 code units. Small helpers stand in for the user's selection, paste,
 * input-method commit and drop, so that a table of cases can run them all through one loop.
 * Separate tests cover navigation in a full editor, undo, the cutting function alone and the
 * editor without a limit. The paste cases share the application's clipboard, and each sets it
 * before pasting.
 */
#include "common/ui/plain_text_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

#include <functional>

namespace
{

const QString kPair = QString::fromUtf16(u"\U0001F600");  // one character, two code units

// Leaves the cursor at |end| with the anchor at |start|. Equal values only place the cursor.
void select(PlainTextEdit& edit, int start, int end)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

void paste(PlainTextEdit& edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit.paste();
}

// |replace_start| is relative to the cursor: with the cursor at 4, -3 and a length of 3 replace
// the units from 1 up to 4.
void commit(PlainTextEdit& edit, const QString& text, int replace_start = 0, int replace_length = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replace_start, replace_length);
    QApplication::sendEvent(&edit, &event);
}

void drop(PlainTextEdit& edit, const QString& text)
{
    // What a drop ends in, once the drop position has been set as the cursor.
    QMimeData data;
    data.setText(text);
    struct Access : PlainTextEdit
    {
        using PlainTextEdit::insertFromMimeData;
    };
    static_cast<Access&>(edit).insertFromMimeData(&data);
}

}  // namespace

// Every way text enters the editor meets the same limit, and no cut splits a surrogate pair.
TEST(PlainTextEditTest, EveryWayInStopsAtTheLimit)
{
    // |start| is the text before the action, and the selection is set in it. |expected| is the
    // whole text afterwards, not just what was added.
    struct Case
    {
        const char* name;
        QString start;
        int select_start;
        int select_end;
        std::function<void(PlainTextEdit&)> act;
        QString expected;
    };
    const QString abc = QStringLiteral("abc");
    const QString abcde = QStringLiteral("abcde");
    // Most cases are cut before insertion: pasting "12345" after "abc" finds 5 - 3 = 2 units free
    // and inserts "12". A replaced selection or range counts as free, so the commit over three
    // units of "abcd" has 1 + 3 = 4 and fits whole. The last three cases bypass those checks and
    // are cut in onTextChanged(): "XYZ" put into "abc" at 1 gives "aXYZbc" with the cursor at 4,
    // one unit too many, and the "Z" before the cursor goes.
    const Case cases[] = {
        {"typing into a full editor", abcde, 5, 5,
         [](PlainTextEdit& e) { QTest::keyClicks(&e, QStringLiteral("x")); }, abcde},
        {"typing over a selection", abcde, 1, 3,
         [](PlainTextEdit& e) { QTest::keyClicks(&e, QStringLiteral("x")); },
         QStringLiteral("axde")},
        {"Enter in a full editor", abcde, 5, 5,
         [](PlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Return); }, abcde},
        {"Enter with room", abc, 3, 3,
         [](PlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Return); }, QStringLiteral("abc\n")},
        {"typing a pair with one unit free", QStringLiteral("abcd"), 4, 4,
         [](PlainTextEdit& e)
         {
             // The pair arrives as one key event with two units of text. Only one is free, so the
             // event is swallowed whole rather than cut.
             QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, kPair);
             QApplication::sendEvent(&e, &key);
         },
         QStringLiteral("abcd")},
        {"paste is cut to what is free", abc, 3, 3,
         [](PlainTextEdit& e) { paste(e, QStringLiteral("12345")); }, QStringLiteral("abc12")},
        {"paste into a full editor", abcde, 5, 5,
         [](PlainTextEdit& e) { paste(e, QStringLiteral("12")); }, abcde},
        {"paste keeps a pair whole", abc, 3, 3,
         [](PlainTextEdit& e) { paste(e, QStringLiteral("x") + kPair); }, QStringLiteral("abcx")},
        {"paste over a selection", abcde, 0, 5,
         [](PlainTextEdit& e) { paste(e, QStringLiteral("1234567")); }, QStringLiteral("12345")},
        {"drop is cut too", abc, 1, 1, [](PlainTextEdit& e) { drop(e, QStringLiteral("XYZ")); },
         QStringLiteral("aXYbc")},
        {"input method commit is cut", abc, 3, 3,
         [](PlainTextEdit& e) { commit(e, QStringLiteral("wxyz")); }, QStringLiteral("abcwx")},
        {"commit replacing text counts what it replaces", QStringLiteral("abcd"), 4, 4,
         [](PlainTextEdit& e) { commit(e, QStringLiteral("wxyz"), -3, 3); },
         QStringLiteral("awxyz")},
        {"commit keeps a pair whole", QStringLiteral("abc"), 3, 3,
         [](PlainTextEdit& e) { commit(e, QStringLiteral("x") + kPair); }, QStringLiteral("abcx")},
        {"setPlainText keeps the start", QString(), 0, 0,
         [](PlainTextEdit& e) { e.setPlainText(QStringLiteral("0123456789")); },
         QStringLiteral("01234")},
        {"setPlainText does not split a pair at the limit", QString(), 0, 0,
         [](PlainTextEdit& e)
         { e.setPlainText(QStringLiteral("abcd") + kPair + QStringLiteral("z")); },
         QStringLiteral("abcd")},
        {"insertion from code loses what was entered before the cursor", abc, 1, 1,
         [](PlainTextEdit& e) { e.insertPlainText(QStringLiteral("XYZ")); },
         QStringLiteral("aXYbc")},
    };
    // A new editor for each case keeps the cursor, undo history and text of one from reaching the
    // next.
    for (const Case& c : cases)
    {
        PlainTextEdit edit;
        edit.setPlainText(c.start);
        edit.setMaxLength(5);
        select(edit, c.select_start, c.select_end);
        c.act(edit);
        EXPECT_EQ(edit.toPlainText(), c.expected) << c.name;
        // The document counts its final paragraph separator, hence the - 1. This checks the limit
        // on the document itself, apart from the expected text.
        EXPECT_LE(edit.document()->characterCount() - 1, 5) << c.name;
    }
}

TEST(PlainTextEditTest, ShortcutsAndNavigationWorkInAFullEditor)
{
    PlainTextEdit edit;
    edit.setPlainText(QStringLiteral("abcde"));
    edit.setMaxLength(5);
    // The key filter counts a plain Ctrl combination as inserting nothing, so it passes even with
    // no room left.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("abcde"));
    // With a selection, Left drops it and goes to its start. Arrow keys carry no printable text,
    // so the filter lets them through.
    QTest::keyClick(&edit, Qt::Key_Left);
    EXPECT_EQ(edit.textCursor().position(), 0);
    QTest::keyClick(&edit, Qt::Key_Right);
    EXPECT_EQ(edit.textCursor().position(), 1);
    EXPECT_EQ(edit.freeLength(), 0);
}

// One undo takes back the entry together with its cut.
TEST(PlainTextEditTest, UndoRestoresTheTextBeforeTheCutEntry)
{
    PlainTextEdit edit;
    edit.setMaxLength(5);
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    // Three units are taken, so the paste is cut to "12" before it goes in, and undo must remove
    // just that and leave the typed text.
    paste(edit, QStringLiteral("12345"));
    ASSERT_EQ(edit.toPlainText(), QStringLiteral("abc12"));
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abc"));
}

TEST(PlainTextEditTest, CutLengthNeverSplitsAPair)
{
    // Four units: "a", the high and low halves of the pair, and "b". Keeping 2 would end on the
    // high half, so the answer falls to 1, while 3 ends on the low half and stands. More than the
    // length gives the length, and zero or less gives 0.
    const QString text = QStringLiteral("a") + kPair + QStringLiteral("b");
    EXPECT_EQ(PlainTextEdit::cutLength(text, -1), 0);
    EXPECT_EQ(PlainTextEdit::cutLength(text, 0), 0);
    EXPECT_EQ(PlainTextEdit::cutLength(text, 1), 1);
    EXPECT_EQ(PlainTextEdit::cutLength(text, 2), 1);
    EXPECT_EQ(PlainTextEdit::cutLength(text, 3), 3);
    EXPECT_EQ(PlainTextEdit::cutLength(text, 10), 4);
}

TEST(PlainTextEditTest, NoLimitTakesEverything)
{
    // The limit is never set, so the default of -1 applies and both halves of 5000 must arrive.
    PlainTextEdit edit;
    const QString long_text(5000, QLatin1Char('x'));
    edit.setPlainText(long_text);
    paste(edit, long_text);
    EXPECT_EQ(edit.toPlainText().size(), 10000);
}
