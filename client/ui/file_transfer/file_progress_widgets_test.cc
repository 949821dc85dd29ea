#include "client/ui/file_transfer/file_remove_widget.h"
#include "client/ui/file_transfer/file_transfer_widget.h"

#include "common/ui/msg_box.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using Error = FileTransfer::Error;

MsgBox* openBox(QWidget* window)
{
    QCoreApplication::processEvents();
    return window->findChild<MsgBox*>();
}

QStringList buttonTexts(MsgBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) texts.append(button->text());
    return texts;
}

class ProgressWidgetsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window_.resize(700, 300);
        transfer_ = new FileTransferWidget(&window_);
        remove_ = new FileRemoveWidget(&window_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget window_;
    FileTransferWidget* transfer_ = nullptr;
    FileRemoveWidget* remove_ = nullptr;
};

}  // namespace

TEST_F(ProgressWidgetsTest, TransferErrorsOfferTheirActionsAndAnswerOnce)
{
    struct Case
    {
        Error::Type type;
        QString expected_text;
        QStringList buttons;
        const char* click;  // null: close the box from outside
        int answer;
    };
    const QString path = QStringLiteral("/home/u/a.txt");
    const QList<Case> cases = {
        {Error::TYPE_ALREADY_EXISTS,
         QStringLiteral("Failed to create file \"/home/u/a.txt\": Path already exists"),
         {QStringLiteral("Skip"), QStringLiteral("Skip All"), QStringLiteral("Replace"),
          QStringLiteral("Replace All"), QStringLiteral("Abort")},
         "Replace All",
         Error::ACTION_REPLACE_ALL},
        {Error::TYPE_OTHER,
         QStringLiteral("Unknown error type while copying files"),
         {QStringLiteral("Abort")},
         "Abort",
         Error::ACTION_ABORT},
        {Error::TYPE_QUEUE,
         QStringLiteral("An error occurred while building the file queue for copying"),
         {QStringLiteral("OK")},
         "OK",
         Error::ACTION_ABORT},
        // Closed without a choice (as the window's dialog closing does): still one answer.
        {Error::TYPE_QUEUE,
         QStringLiteral("An error occurred while building the file queue for copying"),
         {QStringLiteral("OK")},
         nullptr,
         Error::ACTION_ABORT},
    };

    for (const Case& c : cases)
    {
        QSignalSpy actions(transfer_, &FileTransferWidget::sig_action);
        transfer_->errorOccurred(
            Error(c.type, proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS, path));
        MsgBox* box = openBox(&window_);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), c.expected_text);
        EXPECT_EQ(transfer_->errorText(), c.expected_text);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        QStringList texts = buttonTexts(box);
        texts.replaceInStrings(QStringLiteral("&"), QString());
        EXPECT_EQ(texts, c.buttons);

        if (c.click)
        {
            for (QAbstractButton* button : box->buttons())
            {
                if (button->text().remove(QLatin1Char('&')) == QString::fromUtf8(c.click))
                    button->click();
            }
        }
        else
        {
            box->close();
        }
        settle();

        ASSERT_EQ(actions.count(), 1) << c.expected_text.toStdString();
        EXPECT_EQ(actions.at(0).at(0).value<Error::Type>(), c.type);
        EXPECT_EQ(actions.at(0).at(1).value<Error::Action>(), c.answer);
        EXPECT_EQ(window_.findChild<MsgBox*>(), nullptr);
        EXPECT_EQ(transfer_->errorText(), QString());
    }
}

TEST_F(ProgressWidgetsTest, CloseErrorPressesSkipWhenOfferedElseAbort)
{
    EXPECT_FALSE(transfer_->closeError(false));

    struct Case
    {
        Error::Type type;
        bool abort;
        bool closed;
        int answer;
    };
    for (const Case& c : QList<Case>{{Error::TYPE_ALREADY_EXISTS, false, true, Error::ACTION_SKIP},
                                     {Error::TYPE_ALREADY_EXISTS, true, true, Error::ACTION_ABORT},
                                     {Error::TYPE_OTHER, false, true, Error::ACTION_ABORT},
                                     {Error::TYPE_QUEUE, true, false, 0}})
    {
        QSignalSpy actions(transfer_, &FileTransferWidget::sig_action);
        transfer_->errorOccurred(
            Error(c.type, proto::file_transfer::ERROR_CODE_ACCESS_DENIED, QStringLiteral("/x")));
        settle();
        EXPECT_EQ(transfer_->closeError(c.abort), c.closed);
        settle();
        if (c.closed)
        {
            ASSERT_EQ(actions.count(), 1);
            EXPECT_EQ(actions.at(0).at(1).value<Error::Action>(), c.answer);
        }
        else
        {
            EXPECT_EQ(actions.count(), 0);
            delete window_.findChild<MsgBox*>();
        }
    }
}

TEST_F(ProgressWidgetsTest, TransferShowsActivityUntilTheFirstItemAndStopsOnce)
{
    transfer_->reset();
    auto* total = transfer_->findChild<QProgressBar*>(QStringLiteral("progress_total"));
    auto* task = transfer_->findChild<QLabel*>(QStringLiteral("label_task"));
    auto* source = transfer_->findChild<QLabel*>(QStringLiteral("label_source"));
    auto* cancel = transfer_->findChild<QPushButton*>(QStringLiteral("button_cancel"));
    EXPECT_EQ(total->maximum(), 0);
    EXPECT_EQ(task->text(), QStringLiteral("Creating a list of files to copy..."));

    const QString long_path =
        QStringLiteral("/home/u/") + QString(300, QLatin1Char('d')) + QStringLiteral("/report.pdf");
    transfer_->setCurrentItem(long_path, QStringLiteral("/data/report.pdf"));
    transfer_->setCurrentProgress(40, 75);
    EXPECT_EQ(total->maximum(), 100);
    EXPECT_EQ(transfer_->totalProgress(), 40);
    EXPECT_EQ(transfer_->currentProgress(), 75);
    EXPECT_EQ(task->text(), QStringLiteral("Copying items."));
    EXPECT_TRUE(source->text().startsWith(QStringLiteral("/home/u/")));
    EXPECT_TRUE(source->text().endsWith(QStringLiteral("report.pdf")));
    EXPECT_TRUE(source->text().contains(QChar(0x2026)));

    QSignalSpy stops(transfer_, &FileTransferWidget::sig_stop);
    QSignalSpy finished(transfer_, &FileTransferWidget::sig_finished);
    cancel->click();
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(task->text(), QStringLiteral("Cancel transfer of files."));
    transfer_->requestStop();
    EXPECT_EQ(stops.count(), 1);
    transfer_->stop();
    EXPECT_EQ(finished.count(), 1);

    // After the end, a stop request has nothing to stop; a new task starts afresh.
    transfer_->requestStop();
    EXPECT_EQ(stops.count(), 1);
    transfer_->reset();
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(total->maximum(), 0);
    transfer_->requestStop();
    EXPECT_EQ(stops.count(), 2);
}

TEST_F(ProgressWidgetsTest, RemovalErrorsAndProgress)
{
    remove_->reset();
    QSignalSpy actions(remove_, &FileRemoveWidget::sig_action);

    remove_->errorOccurred(QString(), proto::file_transfer::ERROR_CODE_ACCESS_DENIED,
                           FileRemover::ACTION_ABORT);
    MsgBox* box = openBox(&window_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(
        remove_->errorText(),
        QStringLiteral("An error occurred while retrieving the list of files: Access denied"));
    EXPECT_TRUE(remove_->closeError(false));  // no Skip: Abort
    settle();
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(0).value<FileRemover::Action>(), FileRemover::ACTION_ABORT);

    remove_->errorOccurred(
        QStringLiteral("/home/u/<b>x</b>"), proto::file_transfer::ERROR_CODE_ACCESS_DENIED,
        FileRemover::ACTION_SKIP | FileRemover::ACTION_SKIP_ALL | FileRemover::ACTION_ABORT);
    box = openBox(&window_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Failed to delete \"/home/u/<b>x</b>\": Access denied."));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->buttons().size(), 3);
    // Escape with several buttons and no escape button of its own: closing still answers.
    box->reject();
    settle();
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(1).at(0).value<FileRemover::Action>(), FileRemover::ACTION_ABORT);

    remove_->setCurrentProgress(QStringLiteral("/home/u/a"), 30);
    EXPECT_EQ(remove_->progress(), 30);
    EXPECT_EQ(remove_->findChild<QLabel*>(QStringLiteral("label_task"))->text(),
              QStringLiteral("Deleting items."));

    QSignalSpy stops(remove_, &FileRemoveWidget::sig_stop);
    QSignalSpy finished(remove_, &FileRemoveWidget::sig_finished);
    remove_->requestStop();
    remove_->requestStop();
    EXPECT_EQ(stops.count(), 1);
    remove_->stop();
    remove_->stop();
    EXPECT_EQ(finished.count(), 1);
}
