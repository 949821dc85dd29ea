/*
 * Drives real modal boxes through test::withModal(): the first callable opens a box and blocks
 * until it closes, the second gets the modal widget and acts as the user. Values read inside the
 * second callable go into captured locals and are mostly checked after the box has closed, since
 * the static functions have deleted it by then. The cases cover the returned button, the
 * countdown, the translated texts and the text format.
 */
#include "common/ui/msg_box.h"

#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

// ASSERT_NE cannot be used in a function that returns a value, so a wrong type is recorded as a
// failure and null is returned.
MsgBox* asBox(QWidget* widget)
{
    auto* box = qobject_cast<MsgBox*>(widget);
    EXPECT_NE(box, nullptr);
    return box;
}

QLabel* textLabel(QMessageBox* box)
{
    // This is the object name QMessageBox gives its text label; there is no public accessor for
    // the label.
    return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

}  // namespace

// A box whose parent goes away while it runs must never look like a positive answer.
TEST(MsgBoxTest, ParentClosedWhileRunningGivesTheNegativeButton)
{
    struct Case
    {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton expected;
    };
    // One row for each way out of run() once the box is gone: No, Cancel, and NoButton when
    // neither was offered.
    const Case cases[] = {
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Ok, QMessageBox::NoButton},
    };
    for (const Case& c : cases)
    {
        // On the heap because WA_DeleteOnClose deletes the widget when it closes; a widget on the
        // stack would be destroyed twice.
        auto* parent = new QWidget();
        parent->setAttribute(Qt::WA_DeleteOnClose);
        parent->show();
        QPointer<QWidget> parent_guard(parent);

        const int result = test::withModal(
            [&]() { return int(MsgBox::question(parent, QStringLiteral("Delete?"), c.buttons)); },
            [&](QWidget*) { parent->close(); });
        EXPECT_EQ(result, int(c.expected)) << int(c.buttons);
        // Proves that the parent was really destroyed, and not just hidden, so the case exercised
        // the null guard.
        EXPECT_TRUE(parent_guard.isNull());
    }
}

TEST(MsgBoxTest, StaticFunctionsReturnThePressedButtonAndDeleteTheBox)
{
    QWidget parent;
    // Turns null when the box is destroyed, which shows below that the static function left no box
    // behind.
    QPointer<MsgBox> seen;
    const int result =
        test::withModal([&]() { return int(MsgBox::warning(&parent, QStringLiteral("Careful"))); },
                        [&](QWidget* modal)
                        {
                            seen = asBox(modal);
                            EXPECT_EQ(seen->windowTitle(), QStringLiteral("Warning"));
                            EXPECT_EQ(seen->icon(), QMessageBox::Warning);
                            QTest::mouseClick(seen->button(QMessageBox::Ok), Qt::LeftButton);
                        });
    EXPECT_EQ(result, int(QMessageBox::Ok));
    EXPECT_TRUE(seen.isNull());
}

// The yes button counts down and only then can be clicked; No is the default and works at once.
TEST(MsgBoxTest, ImportantQuestionCountsDownOnTheConfirmingButton)
{
    struct Case
    {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton guarded;
        QMessageBox::StandardButton default_button;
        // The button's text without the count, as it must read again at the end.
        const char* plain_text;
    };
    const Case cases[] = {
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, "Yes"},
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel, "OK"},
    };
    for (const Case& c : cases)
    {
        QStringList texts;
        // Starts as true so that the check below fails if the lambda never gets as far as reading
        // the button.
        bool enabled_at_start = true;
        QMessageBox::StandardButton default_seen = QMessageBox::NoButton;
        const int result = test::withModal(
            [&]()
            {
                return int(MsgBox::importantQuestion(nullptr, QStringLiteral("Remove all?"),
                                                     std::chrono::seconds(2), c.buttons));
            },
            [&](QWidget* modal)
            {
                MsgBox* box = asBox(modal);
                QAbstractButton* guarded = box->button(c.guarded);
                default_seen = box->standardButton(box->defaultButton());
                // The count appears at the first timeout, which needs the running event loop, so
                // the bracket is awaited before anything is read.
                ASSERT_TRUE(test::waitFor(
                    [&]()
                    { return !guarded->text().isEmpty() && guarded->text().contains(u'('); }));
                enabled_at_start = guarded->isEnabled();
                texts.append(guarded->text());
                // A click on the disabled button does nothing.
                QTest::mouseClick(guarded, Qt::LeftButton);
                ASSERT_TRUE(box->isVisible());
                // Records each change of text while waiting. The text is restored before the
                // button is enabled, in the same timeout, so the plain text is in the list when
                // the wait ends. A delay of 2 needs about two seconds; 4 leaves room for a slow
                // machine.
                ASSERT_TRUE(test::waitFor(
                    [&]()
                    {
                        if (texts.last() != guarded->text())
                            texts.append(guarded->text());
                        return guarded->isEnabled();
                    },
                    std::chrono::seconds(4)));
                QTest::mouseClick(guarded, Qt::LeftButton);
            });
        EXPECT_EQ(result, int(c.guarded));
        EXPECT_FALSE(enabled_at_start);
        EXPECT_EQ(default_seen, c.default_button);
        const QString plain = QLatin1String(c.plain_text);
        // There is no "(0)": the timeout that reaches 0 restores the plain text instead.
        EXPECT_EQ(texts, QStringList({plain + QStringLiteral(" (2)"),
                                      plain + QStringLiteral(" (1)"), plain}));
    }
}

TEST(MsgBoxTest, ImportantQuestionAnswersNoAtOnceAndSkipsAZeroDelay)
{
    // Enter takes the default button, No, while Yes still counts down.
    int result = test::withModal(
        [&]()
        {
            // Ten seconds is far longer than the key press takes, so Yes is still disabled when
            // Return arrives.
            return int(MsgBox::importantQuestion(nullptr, QStringLiteral("Remove?"),
                                                 std::chrono::seconds(10)));
        },
        [&](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(result, int(QMessageBox::No));

    // With a delay of 0 no timer is started: Yes is enabled from the beginning and its text
    // carries no count. Starting from false makes the check depend on the value read from the box.
    bool enabled = false;
    QString text;
    result = test::withModal(
        [&]()
        {
            return int(MsgBox::importantQuestion(nullptr, QStringLiteral("Remove?"),
                                                 std::chrono::seconds(0)));
        },
        [&](QWidget* modal)
        {
            MsgBox* box = asBox(modal);
            enabled = box->button(QMessageBox::Yes)->isEnabled();
            text = box->button(QMessageBox::Yes)->text();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
    EXPECT_EQ(result, int(QMessageBox::Yes));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(text, QStringLiteral("Yes"));
}

// Qt's own translation of the button is overruled by the client's in the context "MsgBox".
TEST(MsgBoxTest, ButtonTextsComeFromTheClientsTranslation)
{
    // Qt looks its texts up with a mnemonic, "&Yes", the client without one. Each entry has a
    // different translation, so the text on the button tells which lookup was applied last.
    test::ScopedTranslation translation({
        {QStringLiteral("QPlatformTheme"), QStringLiteral("&Yes"), QStringLiteral("Qt-Ja")},
        {QStringLiteral("QPlatformTheme"), QStringLiteral("&No"), QStringLiteral("Qt-Nein")},
        {QStringLiteral("MsgBox"), QStringLiteral("Yes"), QStringLiteral("Jawohl")},
        {QStringLiteral("MsgBox"), QStringLiteral("No"), QStringLiteral("Keineswegs")},
    });
    ASSERT_TRUE(translation.isLoaded());

    QString yes;
    QString no;
    test::withModal([&]() { return int(MsgBox::question(nullptr, QStringLiteral("Sure?"))); },
                    [&](QWidget* modal)
                    {
                        MsgBox* box = asBox(modal);
                        yes = box->button(QMessageBox::Yes)->text();
                        no = box->button(QMessageBox::No)->text();
                        // Just closes the box; the answer does not matter here.
                        box->reject();
                    });
    EXPECT_EQ(yes, QStringLiteral("Jawohl"));
    EXPECT_EQ(no, QStringLiteral("Keineswegs"));
}

// Questions and the plain forms show outside words as written; warning keeps the program's own
// markup.
TEST(MsgBoxTest, PlainFormsShowMarkupLiterally)
{
    using Run =
        QMessageBox::StandardButton (*)(QWidget*, const QString&, QMessageBox::StandardButtons);
    struct Case
    {
        // Printed when the check fails, to tell which function it was.
        const char* name;
        Run run;
        bool rich;
    };
    // The rich rows are the functions that pass Qt::AutoText, under which the tags in the text
    // below are detected as markup.
    const Case cases[] = {
        {"warning", &MsgBox::warning, true},
        {"information", &MsgBox::information, true},
        {"plainWarning", &MsgBox::plainWarning, false},
        {"plainInformation", &MsgBox::plainInformation, false},
        {"question", &MsgBox::question, false},
    };
    const QString text = QStringLiteral("Host <b>name</b> from the router");
    for (const Case& c : cases)
    {
        int shown_width = 0;
        // The button is passed explicitly because a call through a function pointer has no default
        // arguments.
        test::withModal([&]() { return int(c.run(nullptr, text, QMessageBox::Ok)); },
                        [&](QWidget* modal)
                        {
                            QLabel* label = textLabel(asBox(modal));
                            ASSERT_NE(label, nullptr);
                            // The width stands for the format: a label that shows the tags as
                            // characters asks for a different width than one that interprets them.
                            shown_width = label->sizeHint().width();
                            asBox(modal)->button(QMessageBox::Ok)->click();
                        });
        // The literal tags take room; as rich text they vanish.
        QLabel literal(text);
        // Two reference labels with a forced format give the widths to compare with, so no pixel
        // count depends on the font in use.
        literal.setTextFormat(Qt::PlainText);
        QLabel rich(text);
        rich.setTextFormat(Qt::RichText);
        // If both formats had the same width, the comparison below would pass whichever one the
        // box used.
        ASSERT_NE(literal.sizeHint().width(), rich.sizeHint().width());
        EXPECT_EQ(shown_width, c.rich ? rich.sizeHint().width() : literal.sizeHint().width())
            << c.name;
    }
}
