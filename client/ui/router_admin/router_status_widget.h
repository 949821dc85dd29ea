#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_STATUS_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_STATUS_WIDGET_H

#include "client/router/router_event.h"
#include "client/ui/management/content_widget.h"

#include <QList>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace Ui
{
class RouterStatusWidget;
}  // namespace Ui

// The router item's page: the controller's event log (at most 100 entries, the oldest dropped
// first whatever the sort) and, above it, a frame saying when the sign-in waits for a
// two-factor step, with the button that opens its dialog. Sends no requests of its own.
//
// GUI thread only; made by the management tab.
class RouterStatusWidget : public ContentWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 100;

    explicit RouterStatusWidget(QWidget* parent = nullptr);
    ~RouterStatusWidget() override;

    // Replaces every row with |events|, in order.
    void showRouter(const QList<RouterEvent>& events);

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;

public Q_SLOTS:
    void onEvent(const RouterEvent& event);
    void onStatusChanged();

Q_SIGNALS:
    void sig_twoFactorClicked();

private Q_SLOTS:
    void onTwoFactorClicked();

private:
    void addEvent(const RouterEvent& event);
    void updateTwoFactorPrompt();

    std::unique_ptr<Ui::RouterStatusWidget> ui;
    // Of the form.
    QFrame* frame_two_factor_ = nullptr;
    QLabel* label_two_factor_ = nullptr;
    QPushButton* button_two_factor_ = nullptr;
    QTreeWidget* tree_events_ = nullptr;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_STATUS_WIDGET_H
