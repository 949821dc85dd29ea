#include "client/ui/file_transfer/address_bar.h"

#include "base/threading/thread_checker.h"
#include "client/ui/file_transfer/address_bar_model.h"
#include "common/ui/msg_box.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

AddressBar::AddressBar(QWidget* parent)
    : QComboBox(parent), model_(new AddressBarModel(this)), view_(new QTreeView())
{
    setEditable(true);
    setLineEdit(new QLineEdit(this));

    view_->header()->hide();
    view_->setRootIsDecorated(false);
    view_->setAllColumnsShowFocus(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setFrameShape(QFrame::NoFrame);

    setModel(model_);
    setView(view_);
    setModelColumn(0);

    // Queued, so that the combo box finishes its own handling of Enter before the root and the
    // current item are set again.
    connect(model_, &AddressBarModel::sig_pathIndexChanged, this, &AddressBar::onPathIndexChanged,
            Qt::QueuedConnection);
    // After inserting a typed text the combo box makes the row it meant to insert current and
    // reports it as activated; the model has moved meanwhile, so that row is some other item
    // (at the computer root, the computer itself). The typed path's own index is on its way.
    connect(model_, &AddressBarModel::sig_pathIndexChanged, this,
            [this]() { typed_path_pending_ = true; });
    connect(model_, &AddressBarModel::sig_invalidPathEntered, this,
            [this]()
            { MsgBox::plainWarning(this, tr("An incorrect path to the folder was entered.")); });
    connect(this, &QComboBox::activated, this,
            [this]()
            {
                if (!typed_path_pending_)
                    setCurrentPath(currentPath());
            });
}

AddressBar::~AddressBar() = default;

QString AddressBar::currentPath() const
{
    return currentData(Qt::UserRole).toString();
}

QString AddressBar::previousPath() const
{
    return model_->previousPath();
}

QString AddressBar::pathAt(const QModelIndex& index) const
{
    return model_->pathAt(index);
}

bool AddressBar::hasCurrentPath() const
{
    return currentPath() != AddressBarModel::computerPath();
}

void AddressBar::setDriveList(const proto::file_transfer::DriveList& list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    model_->setDriveList(list);
    onPathIndexChanged(model_->currentPathIndex());
}

void AddressBar::setCurrentPath(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QModelIndex index = model_->setCurrentPath(path);
    if (index.isValid())
        onPathIndexChanged(index);
}

void AddressBar::showPopup()
{
    DCHECK_ON_OBJECT_THREAD(this);

    setRootModelIndex(QModelIndex());
    for (int column = 1; column < model_->columnCount(); ++column) view_->hideColumn(column);
    view_->expandAll();
    view_->setItemsExpandable(false);

    QComboBox::showPopup();
}

void AddressBar::onPathIndexChanged(const QModelIndex& index)
{
    DCHECK_ON_OBJECT_THREAD(this);

    typed_path_pending_ = false;
    setRootModelIndex(index.parent());
    setCurrentIndex(index.row());
    Q_EMIT sig_pathChanged(currentPath());
}
