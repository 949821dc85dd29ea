#ifndef COMMON_UI_ABOUT_DIALOG_H
#define COMMON_UI_ABOUT_DIALOG_H

#include "common/ui/diagnostics.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <memory>

class Ui_AboutDialog;

// The About box: product name, version and credits, and a "Service Information" tab for support
// (where the program and its logs are, which revision and build it is, detected problems and
// library versions). Links in the service tab go to the desktop's handlers; the tab itself never
// navigates.
//
// GUI thread only; the main window makes it, runs it modally and deletes it.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(const QString& display_name, QWidget* parent = nullptr);
    ~AboutDialog() override;

    // What the service tab reports, gathered apart so that it can be shown for any facts.
    struct ServiceFacts
    {
        QString application_path;
        QString logging_directory;
        QString logging_file;
        QString source_url;
        QString branch;
        QString commit;
        QString compile_date;
        QString compile_time;
        QList<Diagnostics::Problem> problems;
        QList<QPair<QString, QString>> versions;
    };
    static ServiceFacts currentServiceFacts();

    static QString generalHtml();
    static QString serviceHtml(const ServiceFacts& facts);
    // The third-party components, one line each.
    static QStringList componentLines();

private:
    std::unique_ptr<Ui_AboutDialog> ui;
};

#endif  // COMMON_UI_ABOUT_DIALOG_H
