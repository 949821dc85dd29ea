/*
 * Builds the About box from two HTML documents, one with credits and links, the other with facts
 * for support. currentServiceFacts gathers the facts and serviceHtml only formats what it is
 * given, so its output depends on its argument and the interface language. Small helpers make
 * bullets, file links and headed sections; they take finished HTML, except fileLink, which escapes
 * its path. The constructor fills both views once, and link clicks in the service view are passed
 * to QDesktopServices.
 */
#include "common/ui/about_dialog.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/version_constants.h"
#include "common/ui/library_versions.h"
#include "ui_about_dialog.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>

namespace
{

// One row of the credits. The strings go into the HTML as they stand, so a character such as &
// would have to be written as an entity.
struct Component
{
    const char* name;
    const char* copyright;  // empty: the component has none
    const char* license;    // null: the linked library states it
};

// What the program links. WebM files are written through libavformat, whose licence is the one
// Debian built it under.
const Component kComponents[] = {
    {"asio", "2003-2022 Christopher M. Kohlhoff", "Boost Software License 1.0"},
    {"curl", "1996-2022 Daniel Stenberg and contributors", "CURL License"},
    {"enet", "2002-2020 Lee Salzman", "MIT License"},
    {"libargon2", "2015 Daniel Dinu, Dmitry Khovratovich, Jean-Philippe Aumasson, Samuel Neves",
     "Creative Commons CC0 1.0 or Apache License 2.0"},
    {"libvpx", "2010 The WebM Project authors", "BSD 3-Clause License"},
    {"libvterm", "2008 Paul Evans", "MIT License"},
    {"libavformat", "2000-2022 the FFmpeg developers", nullptr},
    {"libyuv", "2011 The LibYuv Project Authors", "BSD 3-Clause License"},
    {"miniupnpc", "2005-2022 Thomas Bernard", "BSD 3-Clause License"},
    {"QR Code generator library (qrcodegen)", "Project Nayuki", "MIT License"},
    {"openssl", "1998-2023 The OpenSSL Project Authors", "Apache License 2.0"},
    {"opus", "2001-2018 Xiph.Org Foundation and contributors", "BSD License"},
    {"protobuf", "2008 Google Inc.", "BSD 3-Clause License"},
    {"qt", "2022 The Qt Company Ltd.", "GNU General Public License 3.0"},
    {"sqlite", "", "Public Domain"},
    {"zstd", "2016-present Meta Platforms, Inc. and affiliates", "BSD License"},
};

// Entries are inserted as HTML, so callers escape plain text first. The separator stands only
// between lines, and an empty list gives an empty string.
QString bulletList(const QStringList& entries, const QString& separator)
{
    QStringList lines;
    for (const QString& entry : entries) lines.append(QStringLiteral("&bull; %1").arg(entry));
    return lines.join(separator);
}

QString fileLink(const QString& path)
{
    const QString escaped = path.toHtmlEscaped();
    // Both values go into one arg() call, which replaces the markers in a single pass. With two
    // chained calls, a "%20" in the URL would be taken for a marker by the second.
    return QStringLiteral("<a href='%1'>%2</a>")
        .arg(path.isEmpty()
                 ? QString()
                 : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped(),
             escaped);
}

QString section(const QString& title, const QString& body)
{
    return QStringLiteral("<p><b>") + title + QStringLiteral("</b><br>") + body +
           QStringLiteral("</p>");
}

}  // namespace

AboutDialog::AboutDialog(const QString& display_name, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_AboutDialog>())
{
    LOG(LS_INFO) << "Ctor";
    // Creates the widgets; the ui pointers used below are not set before this call.
    ui->setupUi(this);

    ui->label_name->setText(display_name);
    ui->label_version->setText(
        tr("Version: %1 (%2)").arg(productVersionString(), QSysInfo::buildCpuArchitecture()));
    ui->text_edit->setHtml(generalHtml());
    // The facts are read once here, so a dialog that stays open does not follow later changes,
    // such as a new log file.
    ui->text_service->setHtml(serviceHtml(currentServiceFacts()));
    ui->push_button_donate->setIcon(
        GuiApplication::svgIcon(QStringLiteral(":/img/love.svg"), QSize(16, 16)));

    // The link is opened exactly as the document gives it: a file URL for the log paths, a web
    // address for the revision and problem links. With |this| as the context object the connection
    // ends with the dialog.
    connect(ui->text_service, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    connect(ui->push_button_donate, &QPushButton::clicked, this,
            []()
            {
                LOG(LS_INFO) << "[ACTION] Donate button clicked";
                QDesktopServices::openUrl(QUrl(donationUrl()));
            });
    connect(ui->push_button_close, &QPushButton::clicked, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Close button clicked";
                // close() hides the dialog and, for a visible QDialog, ends it with the result
                // Rejected.
                close();
            });
}

// Defined here and not in the header, because the std::unique_ptr needs the complete
// Ui_AboutDialog to delete it and the header only declares the class.
AboutDialog::~AboutDialog()
{
    LOG(LS_INFO) << "Dtor";
}

// static
AboutDialog::ServiceFacts AboutDialog::currentServiceFacts()
{
    ServiceFacts facts;
    facts.application_path = QCoreApplication::applicationFilePath();
    facts.logging_directory = loggingDirectory();
    facts.logging_file = loggingFile();
    facts.source_url = sourceRepositoryUrl();
    facts.branch = gitBranch();
    facts.commit = gitCommit();
    // __DATE__ and __TIME__ are fixed when this source file is compiled, so a build that reuses
    // its object file keeps the earlier values.
    facts.compile_date = QStringLiteral(__DATE__);
    facts.compile_time = QStringLiteral(__TIME__);
    // The check goes in whether or not it detects anything; serviceHtml does the filtering.
    facts.problems = {Diagnostics::checkZenbleed()};
    facts.versions = libraryVersions();
    return facts;
}

// static
QStringList AboutDialog::componentLines()
{
    QStringList lines;
    for (const Component& component : kComponents)
    {
        QString line = QString::fromUtf8(component.name);
        if (*component.copyright)
            line += QStringLiteral(" &copy; ") + QString::fromUtf8(component.copyright);
        // A licence from the table is already HTML, while the text reported by the library is
        // plain and has to be escaped.
        line += QStringLiteral("; ") + (component.license ? QString::fromUtf8(component.license)
                                                          : libavformatLicense().toHtmlEscaped());
        lines.append(line);
    }
    return lines;
}

// static
QString AboutDialog::generalHtml()
{
    const QStringList developers = {
        QStringLiteral("The Fyrel Client developers (%1)").arg(homePageUrl().toHtmlEscaped())};
    const QStringList translators = {QStringLiteral("The Fyrel Client developers (German)"),
                                     QStringLiteral("The Fyrel Client developers (Russian)")};

    QStringList paragraphs;
    // %3 stands twice, so one argument fills both the link's target and its visible text.
    paragraphs.append(
        QStringLiteral("%1<br>%2<br><a href='%3'>%3</a>")
            .arg(tr("Fyrel Client is free software released under GNU General Public License 3."),
                 tr("You can get a copy of license here:"), licenseUrl().toHtmlEscaped()));
    paragraphs.append(QStringLiteral("%1<br><a href='%2'>%2</a>")
                          .arg(tr("You can also get a translation of GNU GPL license here:"),
                               licenseTranslationsUrl().toHtmlEscaped()));
    paragraphs.append(
        QStringLiteral("<b>%1</b><br>%2 <a href='%3'>%3</a><br>%4 <a href='%5'>%5</a>")
            .arg(tr("Links"), tr("Home page:"), homePageUrl().toHtmlEscaped(), tr("GitHub page:"),
                 sourceRepositoryUrl().toHtmlEscaped()));
    paragraphs.append(QStringLiteral("<b>%1</b><br>%2")
                          .arg(tr("Developers"), bulletList(developers, QStringLiteral("<br/>"))));
    paragraphs.append(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(tr("Translators"), bulletList(translators, QStringLiteral("<br/>"))));
    paragraphs.append(QStringLiteral("<b>%1</b><br>%2")
                          .arg(tr("Third-party components"),
                               bulletList(componentLines(), QStringLiteral("<br/>"))));
    // The inner arg() builds the link, and the outer one puts it into the translated sentence, so
    // translators can place it freely without touching markup.
    paragraphs.append(
        QStringLiteral("<b>") + tr("Graphics and images") + QStringLiteral("</b><br>&bull; ") +
        tr("Icons by %1")
            .arg(QStringLiteral("<a href='%1'>%2</a>")
                     .arg(homePageUrl().toHtmlEscaped(), tr("the Fyrel Client developers"))));

    QString html = QStringLiteral("<html><body>");
    for (const QString& paragraph : paragraphs)
        html += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
    return html + QStringLiteral("</body></html>");
}

// static
QString AboutDialog::serviceHtml(const ServiceFacts& facts)
{
    // Escaped once for both links below. Text from |facts| is escaped here or in fileLink before
    // it enters the markup, because a path or branch name may contain < or &.
    const QString source = facts.source_url.toHtmlEscaped();
    QString html = QStringLiteral("<html><body>");

    html += section(tr("Application"),
                    bulletList({tr("Path: %1").arg(facts.application_path.toHtmlEscaped()),
                                tr("Logging directory: %1").arg(fileLink(facts.logging_directory)),
                                tr("Logging file: %1").arg(fileLink(facts.logging_file))},
                               QStringLiteral("<br>")));

    // The revision links are the repository address plus a fixed path: branch "main" gives
    // <source>/tree/main, and a commit gives <source>/commit/ followed by its id.
    html += section(tr("Build Information"),
                    bulletList({tr("Git branch: %1")
                                    .arg(QStringLiteral("<a href='%1/tree/%2'>%2</a>")
                                             .arg(source, facts.branch.toHtmlEscaped())),
                                tr("Git commit: %1")
                                    .arg(QStringLiteral("<a href='%1/commit/%2'>%2</a>")
                                             .arg(source, facts.commit.toHtmlEscaped()))},
                               QStringLiteral("<br>")));

    html += section(tr("Compilation"),
                    bulletList({tr("Compilation date: %1").arg(facts.compile_date.toHtmlEscaped()),
                                tr("Compilation time: %1").arg(facts.compile_time.toHtmlEscaped())},
                               QStringLiteral("<br>")));

    QStringList problems;
    for (const Diagnostics::Problem& problem : facts.problems)
    {
        // Checks that found nothing are dropped, so the list may be empty even though |facts|
        // holds problems.
        if (problem.detected)
        {
            problems.append(
                QStringLiteral("&bull; <a style='color:red' href='%1'>%2</a>")
                    .arg(problem.url.toHtmlEscaped(), problem.description.toHtmlEscaped()));
        }
    }
    // Red is set on the span for the bullets and again on each link, because rich text gives links
    // a colour of their own.
    html += section(tr("Detected Problems"), problems.isEmpty()
                                                 ? tr("No problems detected")
                                                 : QStringLiteral("<span style='color:red'>") +
                                                       problems.join(QStringLiteral("<br>")) +
                                                       QStringLiteral("</span>"));

    QStringList versions;
    for (const auto& version : facts.versions)
    {
        versions.append(QStringLiteral("&bull; %1: %2")
                            .arg(version.first.toHtmlEscaped(), version.second.toHtmlEscaped()));
    }
    // With no versions the heading still appears, with nothing under it.
    html += section(tr("Version Information"), versions.join(QStringLiteral("<br>")));

    return html + QStringLiteral("</body></html>");
}
