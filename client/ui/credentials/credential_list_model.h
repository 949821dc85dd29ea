#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_LIST_MODEL_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_LIST_MODEL_H

#include "client/config/credential_config.h"
#include "client/ui/keyed_table_model.h"

#include <QCollator>
#include <QIcon>
#include <QList>

// The rows of the credentials tab: a copy of the vault entries it is handed, sortable by any
// column in the user's locale, ignoring case and reading numbers by value, with ties kept in
// their previous order. It never reads or writes the store and never outputs a password.
//
// GUI thread only; owned by its Qt parent.
class CredentialListModel : public KeyedTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_USER_NAME = 1,
        COLUMN_TYPE = 2
    };

    explicit CredentialListModel(QObject* parent = nullptr);
    ~CredentialListModel() override;

    static QString textAt(const CredentialConfig& credential, int column);
    static QString typeText(CredentialConfig::Type type);

    // Null for a row outside the list; valid until the list changes.
    const CredentialConfig* credentialAt(int row) const;
    // -1 when no row holds |id|.
    int rowOf(qint64 id) const;
    // Replaces the rows and sorts them as last asked.
    void setCredentials(QList<CredentialConfig> credentials);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void applySort();

    QList<CredentialConfig> credentials_;
    QCollator collator_;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
    const QIcon product_icon_;
    const QIcon os_icon_;
    const QIcon damaged_icon_;

    Q_DISABLE_COPY(CredentialListModel)
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_LIST_MODEL_H
