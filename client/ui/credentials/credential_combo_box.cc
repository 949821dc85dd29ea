/*
 * Fills a combo box with the stored credentials of one type and refills it when the router
 * controller reports a change. Each item carries its credential's id, and a parallel list keeps
 * the full records, so the selection is found again by id and not by position. Notifications are
 * ignored until a first reload has succeeded, and again after the list is cleared.
 */
#include "client/ui/credentials/credential_combo_box.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "common/text/display_text.h"

#include <QIcon>

CredentialComboBox::CredentialComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(RouterController::instance(), &RouterController::sig_credentialsChanged, this,
            &CredentialComboBox::onCredentialsChanged);
}

CredentialComboBox::~CredentialComboBox() = default;

void CredentialComboBox::setCredentialType(CredentialConfig::Type type)
{
    DCHECK_ON_OBJECT_THREAD(this);
    credential_type_ = type;
}

void CredentialComboBox::setUnreadableShown(bool shown)
{
    DCHECK_ON_OBJECT_THREAD(this);
    unreadable_shown_ = shown;
}

// 0 stands for no selection.
qint64 CredentialComboBox::currentCredentialId() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (currentIndex() < 0)
        return 0;
    return currentData().toLongLong();
}

// An id that isn't in the list clears the selection, so no other credential is chosen in its
// place.
void CredentialComboBox::setCurrentCredentialId(qint64 id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // findData would also match an id stored as another integer type; compare the values.
    for (int i = 0; i < count(); ++i)
    {
        if (itemData(i).toLongLong() == id)
        {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}

// The pointer leads into the box's own list and is valid only until the next reload or clear.
const CredentialConfig* CredentialComboBox::currentCredential() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (currentIndex() < 0)
        return nullptr;
    const qint64 id = currentCredentialId();
    for (const CredentialConfig& credential : credentials_)
    {
        if (credential.id == id)
            return &credential;
    }
    return nullptr;
}

void CredentialComboBox::clearCredentials()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // From here on change notifications no longer refill the box.
    loaded_ = false;
    clear();
    credentials_.clear();
}

bool CredentialComboBox::onReload()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Read into a local list first, so a failed read leaves the shown items and the selection as
    // they were.
    QList<CredentialConfig> credentials;
    // Entries that fail to open come back with empty secrets; that is not a failure of the list.
    if (CredentialStore(Database::instance()).list(&credentials, credential_type_) ==
        Database::ReadResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the list of credentials";
        return false;
    }

    // Must be taken before clear, which drops the selection along with the items.
    const qint64 current_id = currentCredentialId();
    clear();
    credentials_.clear();

    const QIcon icon(credential_type_ == CredentialConfig::Type::OS
                         ? QStringLiteral(":/img/key-os.svg")
                         : QStringLiteral(":/img/keys.svg"));
    const QIcon corrupted_icon(QStringLiteral(":/img/key-corrupted.svg"));
    for (CredentialConfig& credential : credentials)
    {
        const bool readable = credential.isValid();
        if (!readable && !unreadable_shown_)
            continue;
        addItem(readable ? icon : corrupted_icon, cutDisplayText(credential.name),
                QVariant(credential.id));
        // Moved only after the item has been made from its name and id. Skipped entries get into
        // neither list, so both hold the same credentials.
        credentials_.append(std::move(credential));
    }

    setCurrentCredentialId(current_id);
    loaded_ = true;
    // Sent last, when items, records and selection agree again.
    Q_EMIT sig_reloaded();
    return true;
}

void CredentialComboBox::onCredentialsChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (loaded_)
        onReload();
}
