// The script output window: a fixed 120 x 30 view-only terminal and its running/finished line.

#include "client/ui/desktop/script_output_dialog.h"

#include "client/ui/terminal/terminal_widget.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;

TEST(ScriptOutputDialogTest, FixedGridThatNeverAnswers)
{
    ScriptOutputDialog dialog(5, nullptr);
    EXPECT_EQ(dialog.scriptId(), 5);
    EXPECT_FALSE(dialog.isFinished());
    EXPECT_EQ(dialog.statusText(), u"The script is running..."_s);
    TerminalWidget* terminal = dialog.output();
    EXPECT_EQ(terminal->mode(), TerminalWidget::VIEW);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // Any size keeps the grid; the dialog cannot shrink below it.
    for (const QSize& size : {QSize(200, 100), QSize(2000, 1400), QSize(720, 440)})
    {
        dialog.resize(size);
        QTest::qWait(TerminalWidget::kResizeFinishDelay.count() + 50);
        EXPECT_EQ(terminal->columns(), 120);
        EXPECT_EQ(terminal->rows(), 30);
        EXPECT_GE(dialog.width(), 120 * terminal->cellWidth());
        EXPECT_GE(dialog.height(), 30 * terminal->cellHeight());
    }

    // Queries in the output (device status, device attributes) get no reply; typing sends
    // nothing either.
    QSignalSpy input(terminal, &TerminalWidget::sig_input);
    dialog.appendOutput(QByteArray("\x1b[6n\x1b[c\x1b[>c"));
    terminal->setFocus();
    QTest::keyClicks(terminal, u"ls\r"_s);
    QTest::keyClick(terminal, Qt::Key_Enter);
    EXPECT_EQ(input.count(), 0);
    EXPECT_TRUE(dialog.isVisible());  // Return does not press Close.

    // More than a screenful scrolls into the scrollback, and the scroll bar shows.
    QByteArray lines;
    for (int i = 0; i < 45; ++i) lines += "line " + QByteArray::number(i) + "\r\n";
    dialog.appendOutput(lines);
    EXPECT_GT(terminal->scrollbackSize(), 0);
    EXPECT_TRUE(terminal->scrollBar()->isVisible());
    EXPECT_TRUE(terminal->lines(terminal->scrollbackSize()).join(u'\n').contains(u"line 0"_s));

    dialog.setFinished();
    EXPECT_TRUE(dialog.isFinished());
    EXPECT_EQ(dialog.statusText(), u"The script has finished."_s);
    EXPECT_TRUE(terminal->lines(0).join(u'\n').contains(u"line 44"_s));

    // Close closes.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ScriptOutputDialogTest, FinishedBeforeAnyOutput)
{
    ScriptOutputDialog dialog(1, nullptr);
    dialog.setFinished();
    EXPECT_EQ(dialog.statusText(), u"The script has finished."_s);
    for (const QString& line : dialog.output()->lines(0)) EXPECT_TRUE(line.trimmed().isEmpty());
}

}  // namespace
