/*
 * Drives a shown SearchDialog through its child line edit and checks how it reports and presents
 * the text. Typing and the clear button must each produce one sig_searchTextChanged per change,
 * while setSearchText must stay silent. The second test checks the state after each show and the
 * limits on resizing. Both tests reach the edit by its object name, so renaming that object breaks
 * them.
 */
#include "client/ui/management/search_dialog.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(SearchDialogTest, EveryUserChangeSignalsOnceAndSetSearchTextNever)
{
    SearchDialog dialog(nullptr);
    QLineEdit* edit = dialog.findChild<QLineEdit*>(u"edit_search"_s);
    ASSERT_NE(edit, nullptr);
    QSignalSpy spy(&dialog, &SearchDialog::sig_searchTextChanged);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(edit, u"ab"_s);
    ASSERT_EQ(spy.count(), 2);
    // Each signal carries the whole text so far, so the second one holds "ab" and not just "b".
    EXPECT_EQ(spy[1][0].toString(), u"ab"_s);

    dialog.setSearchText(u"other"_s);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(dialog.searchText(), u"other"_s);
    // The line edit's own blocking state comes back afterwards.
    EXPECT_FALSE(edit->signalsBlocked());

    // The clear button empties the text with one signal.
    QToolButton* clear = nullptr;
    // QLineEdit has no accessor for its clear button, so the button is found through the object
    // name Qt gives the clear action.
    for (QToolButton* button : edit->findChildren<QToolButton*>())
    {
        if (button->defaultAction() &&
            button->defaultAction()->objectName() == u"_q_qlineeditclearaction"_s)
            clear = button;
    }
    ASSERT_NE(clear, nullptr);
    // QLineEdit fades its clear button in; the wait keeps the event loop running so that this can
    // finish before the click.
    QTest::qWait(300);
    QTest::mouseClick(clear, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_TRUE(spy[2][0].toString().isEmpty());
}

TEST(SearchDialogTest, ShowingSelectsTheWholeTextAndOnlyTheWidthResizes)
{
    SearchDialog dialog(nullptr);
    QLineEdit* edit = dialog.findChild<QLineEdit*>(u"edit_search"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Search"_s);
    EXPECT_EQ(edit->placeholderText(), u"Search..."_s);
    EXPECT_FALSE(dialog.isModal());

    // The second round reuses the hidden dialog, so the selection must be made on each show and
    // not only on the first.
    for (const QString& text : {u"first"_s, u"second"_s})
    {
        dialog.setSearchText(text);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(edit->selectedText(), text);
        EXPECT_EQ(dialog.focusWidget(), edit);
        dialog.hide();
    }

    EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight());
    EXPECT_LT(dialog.minimumWidth(), dialog.maximumWidth());
    const int height = dialog.height();
    // Asks for 100 pixels of extra height, which the equal minimum and maximum must refuse while
    // the new width is taken.
    dialog.resize(500, height + 100);
    EXPECT_EQ(dialog.height(), height);
    EXPECT_EQ(dialog.width(), 500);
}

}  // namespace
