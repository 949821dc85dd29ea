#include "client/ui/desktop/select_screen_action.h"

#include "client/ui/desktop/screen_entries.h"

SelectScreenAction::SelectScreenAction(const proto::screen::Screen& screen, int number,
                                       bool primary, QObject* parent)
    : QAction(parent), screen_(screen)
{
    const QString text =
        primary ? tr("Monitor %1 (primary)").arg(number) : tr("Monitor %1").arg(number);
    setText(text);
    setToolTip(text);
}

SelectScreenAction::SelectScreenAction(QObject* parent) : QAction(parent)
{
    screen_.set_id(ScreenEntries::kFullDesktopId);
    const QString text = tr("Full Desktop");
    setText(text);
    setToolTip(text);
}

SelectScreenAction::~SelectScreenAction() = default;
