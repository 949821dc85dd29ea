#ifndef COMMON_SYS_INFO_SYS_INFO_PAGE_TEST_UTIL_H
#define COMMON_SYS_INFO_SYS_INFO_PAGE_TEST_UTIL_H

#include "messages/system_info.pb.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QIcon;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class SysInfoReport;
class SysInfoWidget;

// The shared harness of the category pages' tests: cases written as protobuf text in
// common/sys_info/test_cases/<page>.txt (encoded by the Python reference when the tests are
// built), and a page dumped as indented text to compare with what a case expects.
namespace test
{

// One step of a case: a reply handed to the page, or an item made current.
struct SysInfoPageStep
{
    bool is_reply = false;
    proto::system_info::SystemInfo reply;
    // "<tree object name>: <column 0 texts from the top level down, joined by '/'>", or the
    // whole text of a top-level item that has slashes of its own.
    QString current;
};

struct SysInfoPageCase
{
    QString name;
    std::vector<SysInfoPageStep> steps;
    QString expect;
    // The page's report after the steps, when the case gives one.
    bool has_report = false;
    QString report;
};

// The cases of |page| (the case file's base name); empty (and a failure) when there are none.
std::vector<SysInfoPageCase> sysInfoPageCases(const QString& page);

// Runs every case of |page| on a new page from |make| and compares the dump (and the report's,
// when the case gives one) with what the case expects. With FYREL_PAGE_CASES_ACTUAL=<dir> set, the
// dumps are also written to <dir>/<page>.txt for a person to compare.
void expectSysInfoPageCases(const QString& page,
                            const std::function<std::unique_ptr<SysInfoWidget>()>& make);

// Makes the item at |path| ("tree: A/B", see SysInfoPageStep) current; false when none is there.
bool setCurrentByPath(QWidget* page, const QString& path);
QTreeWidgetItem* itemByPath(const QTreeWidget* tree, const QString& path);

// The name of the resource icon that looks like |icon| ("hdd" for ":/img/hdd.svg"): the icons are
// compared by rendering them small. Empty for a null icon, "?" for one that is no resource icon.
QString iconName(const QIcon& icon);

// A tree as text. The first line: "<object name>: enabled|disabled; columns: A | B (hidden)"
// with "; flat" when the root is not decorated and "; sorted by <column> ascending|descending"
// when the tree sorts. Then one line per item, depth first, indented two spaces per level:
// "v" (expanded) or ">" (collapsed) for an item with children, "." for one without, then each
// column's icon as "[name]" before its text, the columns joined by " | " (empty trailing ones left
// out, line breaks written as "\n"), and "  <= current" on the current item.
QString dumpTree(const QTreeWidget* tree);

// Every tree of |page| in the order of their object names, separated by a blank line, then a line
// for each button
// ("button <name>: enabled|disabled[, checked]") and combo box ("combo <name>: <text>,
// enabled|disabled") of the page, for the pages that have them.
QString dumpPage(const QWidget* page);

// A report as text: per table "## <title>" (or "## (no title)"), "columns: A | B" when it has a
// header row, then per row "." and its values joined by " | " (empty trailing ones left out),
// indented two spaces per level. Tables are separated by a blank line.
QString dumpReport(const SysInfoReport& report);

// Asks |tree| for its context menu at |pos| (a point of its viewport), as a right click would,
// and returns the menu's action texts ("-" for a separator), empty when no menu opened. With
// |trigger| given, that action of the menu is triggered before the menu closes. The page must be
// shown.
QStringList contextMenuAt(QTreeWidget* tree, const QPoint& pos, const QString& trigger = {});
// The same over the middle of |item|.
QStringList contextMenuAt(QTreeWidgetItem* item, const QString& trigger = {});

// The system clipboard's text, which the copy actions fill.
QString clipboardText();
void setClipboardText(const QString& text);

// Catches the addresses given to QDesktopServices::openUrl for https while it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> urls;

public Q_SLOTS:
    void onUrl(const QUrl& url);
};

// UTC and the C locale's number and date forms, whatever the machine's settings. An executable that
// links the harness is pinned so before main(); calling it again does no harm.
void pinTimeZoneAndLocale();

}  // namespace test

#endif  // COMMON_SYS_INFO_SYS_INFO_PAGE_TEST_UTIL_H
