#include "client/ui/file_transfer/file_list_model.h"

#include "base/background_release.h"
#include "base/sliced_sort.h"
#include "base/threading/thread_checker.h"
#include "client/ui/file_transfer/file_mime_data.h"
#include "common/file/file_platform_util.h"
#include "common/text/formatter.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{

// Listings and models up to this many rows are filled and sorted at once: that stays well within
// one pass even for long names.
constexpr int kImmediateRows = 4096;
// Work on a larger one per event-loop pass, leaving the rest of the pass to the view.
constexpr std::chrono::milliseconds kSliceTime{20};
// Of that, what deleting replaced rows takes at most.
constexpr std::chrono::milliseconds kRetireSliceTime{10};
// Steps between two looks at the clock.
constexpr int kStepsPerCheck = 256;

constexpr Qt::ItemFlags kRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;

// glibc keeps small blocks freed one at a time aside and sorts them all out at the next large
// allocation: after a million names were freed over many slices, that one allocation (as likely
// as not a paint's) took a tenth of a second. One such allocation after each batch of frees
// keeps that work with the batch.
void settleFreedBlocks()
{
#ifdef __GLIBC__
    void* volatile block = std::malloc(4096);
    std::free(block);
#endif
}

}  // namespace

// Rows out of the model or out of a job, deleted a slice at a time in the passes that follow:
// deleting a million names and icons at once held the window for a tenth of a second.
class FileListModel::RetiredRows
{
public:
    // Takes |list|'s entries, leaving it empty; a short list is deleted at once.
    template <typename List>
    void add(List* list)
    {
        if (list->size() > kImmediateRows)
            lists<List>().push_back(std::exchange(*list, List()));
        else
            *list = List();
    }

    bool empty() const { return folders_.empty() && files_.empty() && keys_.empty(); }

    // True when all are deleted.
    bool run(const QDeadlineTimer& deadline)
    {
        return drain(&files_, deadline) && drain(&folders_, deadline) && drain(&keys_, deadline);
    }

private:
    template <typename List>
    std::vector<List>& lists()
    {
        if constexpr (std::is_same_v<List, QList<Folder>>)
            return folders_;
        else if constexpr (std::is_same_v<List, QList<File>>)
            return files_;
        else
            return keys_;
    }

    template <typename List>
    static bool drain(std::vector<List>* lists, const QDeadlineTimer& deadline)
    {
        // Oldest first, so that lists retired again and again cannot hold back the first ones.
        while (!lists->empty())
        {
            // Nothing else holds these lists, so shrinking one only deletes its last entries.
            List& list = lists->front();
            while (!list.empty())
            {
                const auto size = list.size();
                list.resize(size > kStepsPerCheck ? size - kStepsPerCheck : 0);
                settleFreedBlocks();
                if (deadline.hasExpired())
                    return false;
            }
            lists->erase(lists->begin());
        }
        return true;
    }

    std::vector<QList<Folder>> folders_;
    std::vector<QList<File>> files_;
    std::vector<std::vector<QString>> keys_;
};

// A listing being filled, or the model's rows being sorted, in steps that each stop at a
// deadline. A fill keeps a share of the listing until its rows are made, and its own rows until
// they are whole and sorted; a sort of the model's rows orders positions and copies the rows
// into their new order (copies share the texts and icons), and the model takes the new lists at
// the end. What a job leaves (the old order, its
// sort keys) is deleted in the slices after it.
struct FileListModel::Job
{
    enum class Kind
    {
        FILL,
        SORT
    };

    enum class Stage
    {
        BUILD,
        FOLDERS,
        FILES,
        ARRANGE,
        DONE
    };

    Job(Kind kind, QList<Folder>* folders, QList<File>* files, int column, Qt::SortOrder order,
        RetiredRows* retired)
        : kind(kind), folders(folders), files(files), column(column), order(order), retired(retired)
    {
    }

    // Nothing of the listing is read within the call.
    static std::unique_ptr<Job> fill(SharedFileList listing, int column, Qt::SortOrder order,
                                     RetiredRows* retired)
    {
        auto job =
            std::unique_ptr<Job>(new Job(Kind::FILL, nullptr, nullptr, column, order, retired));
        job->folders = &job->own_folders;
        job->files = &job->own_files;
        job->listing = std::move(listing);
        return job;
    }

    ~Job()
    {
        // A listing of a million entries takes a good part of a pass to free.
        if (listing)
            releaseInBackground(std::move(listing));
    }

    static std::unique_ptr<Job> sortRows(QList<Folder>* folders, QList<File>* files, int column,
                                         Qt::SortOrder order, RetiredRows* retired)
    {
        auto job =
            std::unique_ptr<Job>(new Job(Kind::SORT, folders, files, column, order, retired));
        job->stage = Stage::FOLDERS;
        return job;
    }

    // A new sort order while filling: sorting starts again once the rows are built.
    void resort(int new_column, Qt::SortOrder new_order)
    {
        column = new_column;
        order = new_order;
        if (stage == Stage::BUILD)
            return;
        stage = Stage::FOLDERS;
        retired->add(&keys);
        next_key = 0;
        sorter.reset();
        folder_order.clear();
        file_order.clear();
        sorted_folders.clear();
        sorted_files.clear();
        next_arranged = 0;
    }

    // True when done.
    bool run(const QDeadlineTimer& deadline)
    {
        int steps = 0;
        const auto time_up = [&]
        {
            return ++steps % kStepsPerCheck == 0 && deadline.hasExpired();
        };

        while (true)
        {
            switch (stage)
            {
                case Stage::BUILD:
                {
                    const int count = listing->item_size();
                    // The folders are counted first, so that each list is made to its size.
                    while (next_counted < count)
                    {
                        folder_count += listing->item(next_counted++).is_directory() ? 1 : 0;
                        if (time_up())
                            return false;
                    }
                    if (next_item == 0)
                    {
                        folders->reserve(folder_count);
                        files->reserve(count - folder_count);
                    }
                    while (next_item < count)
                    {
                        buildRow(listing->item(next_item++));
                        if (time_up())
                            return false;
                    }
                    releaseInBackground(std::move(listing));
                    type_texts.clear();
                    stage = Stage::FOLDERS;
                    break;
                }

                case Stage::FOLDERS:
                    if (!orderRows(*folders, column == COLUMN_NAME || column == COLUMN_MODIFIED,
                                   &folder_order, deadline, time_up))
                    {
                        return false;
                    }
                    stage = Stage::FILES;
                    break;

                case Stage::FILES:
                    if (!orderRows(*files, column >= COLUMN_NAME && column < COLUMN_COUNT,
                                   &file_order, deadline, time_up))
                    {
                        return false;
                    }
                    stage = Stage::ARRANGE;
                    break;

                case Stage::ARRANGE:
                    if (!arrange(*folders, folder_order, &sorted_folders, time_up) ||
                        !arrange(*files, file_order, &sorted_files, time_up))
                    {
                        return false;
                    }
                    if (kind == Kind::FILL)
                    {
                        // The rows in the order they came are deleted before the listing is
                        // shown, not in the pass that lays out the view anew.
                        takeSortedRows();
                        retired->add(&sorted_folders);
                        retired->add(&sorted_files);
                    }
                    stage = Stage::DONE;
                    break;

                case Stage::DONE:
                    return true;
            }
        }
    }

    // Puts the rows into their new order once done. The old rows stay with the job.
    void takeSortedRows()
    {
        if (!folder_order.empty())
            folders->swap(sorted_folders);
        if (!file_order.empty())
            files->swap(sorted_files);
        folder_order.clear();
        file_order.clear();
    }

    // Hands the rows the job holds of its own (a fill's rows, the copies a sort made, the old
    // order a finished sort left) to be deleted a slice at a time.
    void retireRows()
    {
        retired->add(&own_folders);
        retired->add(&own_files);
        retired->add(&sorted_folders);
        retired->add(&sorted_files);
        retired->add(&keys);
    }

    const Kind kind;
    Stage stage = Stage::BUILD;
    QList<Folder>* folders;  // Not owned when sorting the model's rows.
    QList<File>* files;      // Not owned when sorting the model's rows.
    int column;
    Qt::SortOrder order;
    RetiredRows* const retired;  // The model's; not owned.

private:
    void buildRow(const proto::file_transfer::List::Item& item)
    {
        const QString name = QString::fromStdString(item.name());
        if (item.is_directory())
        {
            folders->append(Folder{name, item.modification_time()});
            return;
        }
        // A size past the signed range cannot be a real file; keep it sortable.
        const int64_t size = static_cast<int64_t>(
            std::min<uint64_t>(item.size(), static_cast<uint64_t>(INT64_MAX)));

        const QPair<QIcon, QString> type_info = FilePlatformUtil::fileTypeInfo(name);
        // Rows of one type share one text.
        auto type = type_texts.constFind(type_info.second);
        if (type == type_texts.constEnd())
            type = type_texts.insert(type_info.second);
        files->append(File{size, item.modification_time(), type_info.first, name, *type});
    }

    static QString sortName(const Folder& folder) { return folder.name.toLower(); }
    static QString sortName(const File& file) { return file.name.toLower(); }

    static SlicedSort::Less less(const QList<Folder>& rows, int column,
                                 const std::vector<QString>& keys)
    {
        if (column == COLUMN_NAME)
            return [&keys](uint32_t a, uint32_t b)
            {
                return keys[a] < keys[b];
            };
        return [&rows](uint32_t a, uint32_t b)
        {
            return rows[a].modification_time < rows[b].modification_time;
        };
    }

    static SlicedSort::Less less(const QList<File>& rows, int column,
                                 const std::vector<QString>& keys)
    {
        switch (column)
        {
            case COLUMN_NAME:
                return [&keys](uint32_t a, uint32_t b)
                {
                    return keys[a] < keys[b];
                };
            case COLUMN_SIZE:
                return [&rows](uint32_t a, uint32_t b)
                {
                    return rows[a].size < rows[b].size;
                };
            case COLUMN_TYPE:
                return [&rows](uint32_t a, uint32_t b)
                {
                    return rows[a].type < rows[b].type;
                };
            default:
                return [&rows](uint32_t a, uint32_t b)
                {
                    return rows[a].modification_time < rows[b].modification_time;
                };
        }
    }

    // Orders one list of rows by the column: its sort names first when sorting by name, then
    // the positions. A list the column does not sort keeps its order.
    template <typename Row, typename TimeUp>
    bool orderRows(const QList<Row>& rows, bool sorted_by_column, std::vector<uint32_t>* result,
                   const QDeadlineTimer& deadline, const TimeUp& time_up)
    {
        if (!sorted_by_column || rows.size() < 2)
            return true;

        if (!sorter)
        {
            if (column == COLUMN_NAME)
            {
                keys.reserve(static_cast<size_t>(rows.size()));
                while (next_key < static_cast<size_t>(rows.size()))
                {
                    keys.push_back(sortName(rows[qsizetype(next_key++)]));
                    if (time_up())
                        return false;
                }
            }

            SlicedSort::Less row_less = less(rows, column, keys);
            if (order == Qt::DescendingOrder)
                row_less = [row_less](uint32_t a, uint32_t b)
                {
                    return row_less(b, a);
                };
            sorter = std::make_unique<SlicedSort>(static_cast<size_t>(rows.size()), row_less);
        }

        if (!sorter->run(deadline))
            return false;

        *result = sorter->takeOrder();
        sorter.reset();
        // Deleting a million keys is a slice's work of its own, done in the slices that follow.
        retired->add(&keys);
        next_key = 0;
        return true;
    }

    // Copies the rows in |order| into |sorted|; an empty order keeps the list as it is (a column
    // it is not sorted by).
    template <typename Row, typename TimeUp>
    bool arrange(const QList<Row>& rows, const std::vector<uint32_t>& order, QList<Row>* sorted,
                 const TimeUp& time_up)
    {
        if (order.empty() || static_cast<size_t>(sorted->size()) == order.size())
            return true;
        if (sorted->isEmpty())
            sorted->reserve(rows.size());
        while (next_arranged < order.size())
        {
            sorted->append(rows[order[next_arranged++]]);
            if (time_up())
                return false;
        }
        next_arranged = 0;
        return true;
    }

    SharedFileList listing;
    int next_counted = 0;
    int next_item = 0;
    qsizetype folder_count = 0;
    QSet<QString> type_texts;

    QList<Folder> own_folders;
    QList<File> own_files;

    std::vector<QString> keys;
    size_t next_key = 0;
    std::unique_ptr<SlicedSort> sorter;
    std::vector<uint32_t> folder_order;
    std::vector<uint32_t> file_order;
    QList<Folder> sorted_folders;
    QList<File> sorted_files;
    size_t next_arranged = 0;
};

FileListModel::FileListModel(QObject* parent)
    : QAbstractItemModel(parent),
      folder_icon_(FilePlatformUtil::directoryIcon()),
      folder_type_(tr("Folder")),
      retired_(std::make_unique<RetiredRows>()),
      runner_(kSliceTime)
{
}

FileListModel::~FileListModel() = default;

void FileListModel::setSortOrder(int column, Qt::SortOrder order)
{
    DCHECK_ON_OBJECT_THREAD(this);
    sort_column_ = column;
    sort_order_ = order;
}

void FileListModel::setFileList(SharedFileList list)
{
    DCHECK_ON_OBJECT_THREAD(this);

    clear();
    if (!list || list->item_size() == 0)
        return;

    const int count = list->item_size();
    std::unique_ptr<Job> job = Job::fill(std::move(list), sort_column_, sort_order_, retired_.get());
    if (count > kImmediateRows)
    {
        startJob(std::move(job));
        return;
    }
    job->run(QDeadlineTimer(QDeadlineTimer::Forever));
    doFinishFill(job.get());
}

void FileListModel::startJob(std::unique_ptr<Job> job)
{
    cancelJob();
    job_ = std::move(job);
    doSchedule();
}

void FileListModel::cancelJob()
{
    if (job_)
        doRetireJob(std::move(job_));
}

void FileListModel::doRetireJob(std::unique_ptr<Job> job)
{
    job->retireRows();
    if (!retired_->empty())
        doSchedule();
}

void FileListModel::doSchedule()
{
    if (!runner_.running())
        runner_.start([this](const QDeadlineTimer& deadline) { return doSlice(deadline); });
}

bool FileListModel::doSlice(const QDeadlineTimer& deadline)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Rows replaced go first: a listing sent again and again before its fill ends must not pile
    // up the rows of the ones before. They go in short pieces: a pass after rows were shown or
    // moved also holds the view's layout of all of them.
    if (!retired_->run(std::min(deadline, QDeadlineTimer(kRetireSliceTime))))
        return false;

    // A job's rows are shown once what it left is deleted.
    if (job_ && job_->run(deadline) && retired_->empty())
    {
        std::unique_ptr<Job> job = std::move(job_);
        if (job->kind == Job::Kind::FILL)
            doFinishFill(job.get());
        else
            doFinishSort(job.get());
        doRetireJob(std::move(job));
        // A receiver may start other work; the runner goes on while there is any.
        Q_EMIT sig_ready();
    }
    return !job_ && retired_->empty();
}

void FileListModel::doFinishFill(Job* job)
{
    job->takeSortedRows();
    const qsizetype count = job->folders->size() + job->files->size();
    if (count == 0)
        return;

    // Nothing adds rows while a listing is being filled, so the model is empty here.
    beginInsertRows(QModelIndex(), 0, static_cast<int>(count - 1));
    folders_ = std::exchange(*job->folders, QList<Folder>());
    files_ = std::exchange(*job->files, QList<File>());
    endInsertRows();
}

void FileListModel::doRestartSort()
{
    if (job_ && job_->kind == Job::Kind::SORT)
        startJob(Job::sortRows(&folders_, &files_, job_->column, job_->order, retired_.get()));
}

void FileListModel::clear()
{
    DCHECK_ON_OBJECT_THREAD(this);

    cancelJob();
    const int count = rowCount();
    if (count == 0)
        return;

    beginRemoveRows(QModelIndex(), 0, count - 1);
    retired_->add(&folders_);
    retired_->add(&files_);
    endRemoveRows();
    if (!retired_->empty())
        doSchedule();
}

QModelIndex FileListModel::createFolder()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // A listing still being filled has no place for the new folder yet.
    if (job_ && job_->kind == Job::Kind::FILL)
        return QModelIndex();
    if (!folders_.isEmpty() && folders_.last().name.isEmpty())
        return QModelIndex();

    const int row = static_cast<int>(folders_.size());
    beginInsertRows(QModelIndex(), row, row);
    folders_.append(Folder{QString(), 0});
    endInsertRows();
    doRestartSort();
    return index(row, COLUMN_NAME);
}

QModelIndex FileListModel::indexOf(const QString& name) const
{
    if (name.isEmpty())
        return QModelIndex();
    for (qsizetype i = 0; i < folders_.size(); ++i)
    {
        if (folders_[i].name == name)
            return index(static_cast<int>(i), COLUMN_NAME);
    }
    for (qsizetype i = 0; i < files_.size(); ++i)
    {
        if (files_[i].name == name)
            return index(static_cast<int>(folders_.size() + i), COLUMN_NAME);
    }
    return QModelIndex();
}

bool FileListModel::isFolder(const QModelIndex& index) const
{
    return index.isValid() && isFolderRow(index.row());
}

QString FileListModel::nameAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QString();
    if (isFolderRow(index.row()))
        return folders_[index.row()].name;
    return files_[fileRow(index.row())].name;
}

int64_t FileListModel::sizeAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || isFolderRow(index.row()))
        return 0;
    return files_[fileRow(index.row())].size;
}

void FileListModel::sortItems(int column, Qt::SortOrder order)
{
    sort_column_ = column;
    sort_order_ = order;

    std::unique_ptr<Job> job = Job::sortRows(&folders_, &files_, column, order, retired_.get());
    job->run(QDeadlineTimer(QDeadlineTimer::Forever));
    job->takeSortedRows();
    doRetireJob(std::move(job));
}

void FileListModel::sort(int column, Qt::SortOrder order)
{
    DCHECK_ON_OBJECT_THREAD(this);

    sort_column_ = column;
    sort_order_ = order;

    if (job_ && job_->kind == Job::Kind::FILL)
    {
        // The rows are not in the model yet; they are sorted by the new order before they are.
        job_->resort(column, order);
        return;
    }

    cancelJob();
    std::unique_ptr<Job> job = Job::sortRows(&folders_, &files_, column, order, retired_.get());
    if (rowCount() > kImmediateRows)
    {
        startJob(std::move(job));
        return;
    }
    job->run(QDeadlineTimer(QDeadlineTimer::Forever));
    doFinishSort(job.get());
    doRetireJob(std::move(job));
}

void FileListModel::doFinishSort(Job* job)
{
    Q_EMIT layoutAboutToBeChanged();

    struct Key
    {
        QString name;
        bool is_folder = false;
        bool valid = false;
    };

    const QModelIndexList old_indexes = persistentIndexList();
    QList<Key> keys;
    keys.reserve(old_indexes.size());
    // The first row of each name that a persistent index sits on, -1 until found.
    QHash<QString, int> folder_rows;
    QHash<QString, int> file_rows;
    for (const QModelIndex& index : old_indexes)
    {
        if (!index.isValid() || index.row() >= rowCount())
        {
            keys.append(Key());
            continue;
        }
        const bool is_folder = isFolderRow(index.row());
        keys.append(Key{nameAt(index), is_folder, true});
        (is_folder ? folder_rows : file_rows).insert(keys.last().name, -1);
    }

    job->takeSortedRows();

    // One walk over the rows, ending as soon as every name is found.
    qsizetype missing = folder_rows.size();
    for (qsizetype row = 0; row < folders_.size() && missing > 0; ++row)
    {
        auto it = folder_rows.find(folders_[row].name);
        if (it != folder_rows.end() && it.value() < 0)
        {
            it.value() = static_cast<int>(row);
            --missing;
        }
    }
    missing = file_rows.size();
    for (qsizetype row = 0; row < files_.size() && missing > 0; ++row)
    {
        auto it = file_rows.find(files_[row].name);
        if (it != file_rows.end() && it.value() < 0)
        {
            it.value() = static_cast<int>(folders_.size() + row);
            --missing;
        }
    }

    QModelIndexList new_indexes;
    new_indexes.reserve(old_indexes.size());
    for (qsizetype i = 0; i < old_indexes.size(); ++i)
    {
        const Key& key = keys[i];
        const int row =
            key.valid ? (key.is_folder ? folder_rows : file_rows).value(key.name, -1) : -1;
        new_indexes.append(row < 0 ? QModelIndex() : index(row, old_indexes[i].column()));
    }
    changePersistentIndexList(old_indexes, new_indexes);

    Q_EMIT layoutChanged();
}

QModelIndex FileListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= COLUMN_COUNT)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex FileListModel::parent(const QModelIndex& /* child */) const
{
    return QModelIndex();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(folders_.size() + files_.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return COLUMN_COUNT;
}

QVariant FileListModel::folderData(const Folder& folder, int column, int role) const
{
    if (role == Qt::DecorationRole)
        return column == COLUMN_NAME ? QVariant(folder_icon_) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();

    switch (column)
    {
        case COLUMN_NAME:
            return folder.name;
        case COLUMN_TYPE:
            return folder_type_;
        case COLUMN_MODIFIED:
            return Formatter::timeToString(folder.modification_time);
        default:
            return QVariant();
    }
}

QVariant FileListModel::fileData(const File& file, int column, int role) const
{
    if (role == Qt::DecorationRole)
        return column == COLUMN_NAME ? QVariant(file.icon) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();

    switch (column)
    {
        case COLUMN_NAME:
            return file.name;
        case COLUMN_SIZE:
            return Formatter::sizeToString(static_cast<uint64_t>(file.size));
        case COLUMN_TYPE:
            return file.type;
        case COLUMN_MODIFIED:
            return Formatter::timeToString(file.modification_time);
        default:
            return QVariant();
    }
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= COLUMN_COUNT)
        return QVariant();
    if (isFolderRow(index.row()))
        return folderData(folders_[index.row()], index.column(), role);
    return fileData(files_[fileRow(index.row())], index.column(), role);
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!index.isValid() || index.row() >= rowCount() || index.column() != COLUMN_NAME ||
        role != Qt::EditRole)
    {
        return false;
    }

    const QString old_name = nameAt(index);
    const QString new_name = value.toString();

    if (!old_name.isEmpty())
    {
        // The row keeps its name until the next listing shows what the side really did.
        Q_EMIT sig_nameChangeRequest(old_name, new_name);
        return true;
    }

    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    folders_.removeAt(row);
    endRemoveRows();
    doRestartSort();

    Q_EMIT sig_createFolderRequest(new_name);
    return true;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();

    switch (section)
    {
        case COLUMN_NAME:
            return tr("Name");
        case COLUMN_SIZE:
            return tr("Size");
        case COLUMN_TYPE:
            return tr("Type");
        case COLUMN_MODIFIED:
            return tr("Modified");
        default:
            return QVariant();
    }
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;

    if (index.column() == COLUMN_NAME)
    {
        if (isFolderRow(index.row()))
            return kRowFlags | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
        return kRowFlags | Qt::ItemIsEditable;
    }
    return kRowFlags | Qt::ItemIsDropEnabled;
}

QStringList FileListModel::mimeTypes() const
{
    return QStringList{mime_type_};
}

QMimeData* FileListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<FileTransfer::Item> items;
    for (const QModelIndex& index : indexes)
    {
        if (!index.isValid() || index.column() != COLUMN_NAME || index.row() >= rowCount())
            continue;
        items.append(FileTransfer::Item{nameAt(index), isFolder(index), sizeAt(index)});
    }

    if (items.isEmpty())
        return nullptr;

    FileMimeData* mime_data = new FileMimeData();
    mime_data->setMimeType(mime_type_);
    mime_data->setFileList(items);
    mime_data->setSource(this);
    return mime_data;
}

bool FileListModel::canDropMimeData(const QMimeData* data, Qt::DropAction /* action */,
                                    int /* row */, int /* column */,
                                    const QModelIndex& /* parent */) const
{
    if (!data || mime_type_.isEmpty() || !data->hasFormat(mime_type_))
        return false;

    const FileMimeData* file_data = qobject_cast<const FileMimeData*>(data);
    if (!file_data)
        return false;

    // Only from the other panel of the same window: both panels share the window's type.
    const FileListModel* source = file_data->source();
    return source && source != this && source->mimeType() == mime_type_;
}

bool FileListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!canDropMimeData(data, action, row, column, parent))
        return false;

    const FileMimeData* file_data = qobject_cast<const FileMimeData*>(data);
    QString folder_name;
    if (parent.isValid() && parent.row() < rowCount() && isFolderRow(parent.row()))
        folder_name = folders_[parent.row()].name;

    Q_EMIT sig_fileListDropped(folder_name, file_data->fileList());
    return true;
}

Qt::DropActions FileListModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

Qt::DropActions FileListModel::supportedDragActions() const
{
    return Qt::CopyAction;
}
