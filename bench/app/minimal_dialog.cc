// The reference for the client's start: the least a Qt Widgets program does to put a dialog on
// the screen. Says "dialog built" on standard error once its dialog is made (the point at which
// the client logs its unlock dialog), then shows it and waits to be ended.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Reference"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(&dialog));
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

    std::fputs("dialog built\n", stderr);
    std::fflush(stderr);
    return dialog.exec();
}
