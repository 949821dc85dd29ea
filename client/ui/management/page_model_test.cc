/*
 * Checks the paging arithmetic of PageModel and the way SearchPageModel lays several result
 * sources end to end and cuts one page out of them. The models are plain values, so each test
 * builds its own, drives it through the setters and reads the fields back. Order matters within a
 * test, because page indices are clamped against the total known at that moment.
 */
#include "client/ui/management/page_model.h"
#include "client/ui/management/search_page_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// googletest finds this by argument-dependent lookup, so it has to stay in the global namespace
// beside SearchPageModel, not in the anonymous one below.
void PrintTo(const SearchPageModel::Slice& slice, std::ostream* os)
{
    *os << "(" << slice.source << "," << slice.offset << "," << slice.count << ")";
}

namespace
{

using Slices = QList<SearchPageModel::Slice>;

TEST(PageModelTest, PageCountAndClamping)
{
    PageModel model;
    EXPECT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.current_page, 0);
    EXPECT_EQ(model.page_size, 50);

    model.setPageSize(100);
    // With 100 rows a page the count rounds up: 100 rows fill one page, 101 need a second. An
    // empty list still has one page.
    const struct
    {
        qint64 total;
        qint64 pages;
    } counts[] = {{0, 1}, {1, 1}, {100, 1}, {101, 2}, {250, 3}};
    for (const auto& c : counts)
    {
        model.setTotalCount(c.total);
        EXPECT_EQ(model.pageCount(), c.pages) << c.total;
    }

    // The total is still 250 from the last table row, so the valid indices are 0 to 2.
    model.setCurrentPage(-3);
    EXPECT_EQ(model.current_page, 0);
    model.setCurrentPage(99);
    EXPECT_EQ(model.current_page, 2);
}

TEST(PageModelTest, TotalAndPageSizeChangesKeepThePageIndexWhileItExists)
{
    PageModel model;
    model.setPageSize(100);
    model.setTotalCount(250);
    model.setCurrentPage(2);

    // 150 rows leave two pages, so index 2 is gone and the model reports the move to 1. Growing to
    // 300 moves nothing.
    EXPECT_TRUE(model.setTotalCount(150));
    EXPECT_EQ(model.current_page, 1);
    EXPECT_FALSE(model.setTotalCount(300));
    EXPECT_EQ(model.current_page, 1);

    model.clear();
    EXPECT_EQ(model.current_page, 0);
    EXPECT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.page_size, 100);

    model.setTotalCount(250);
    model.setCurrentPage(2);
    // The index is kept, not the first row shown: page 2 started at row 200 and now starts at row
    // 50.
    model.setPageSize(25);
    EXPECT_EQ(model.current_page, 2);
    model.setCurrentPage(5);
    model.setPageSize(100);
    EXPECT_EQ(model.current_page, 2);
}

TEST(PageModelDeathTest, OutOfRangeValuesAreOurOwnMistakes)
{
    PageModel model;
    EXPECT_DEATH(model.setPageSize(0), "page_size > 0");
    EXPECT_DEATH(model.setTotalCount(-1), "total_count >= 0");
    SearchPageModel search;
    EXPECT_DEATH(search.addSource(-2), "match_count >= 0");
}

TEST(SearchPageModelTest, SlicesOfEachPage)
{
    const struct Case
    {
        QList<qint64> counts;
        qint64 page;
        Slices slices;
    } cases[] = {
        {{30, 250}, 0, {{0, 0, 30}, {1, 0, 70}}},
        {{30, 250}, 1, {{1, 70, 100}}},
        {{30, 250}, 2, {{1, 170, 80}}},
        // Clamped to the last page.
        {{30, 250}, 7, {{1, 170, 80}}},
        {{0, 250}, 0, {{1, 0, 100}}},
        {{100, 50}, 0, {{0, 0, 100}}},
        {{100, 50}, 1, {{1, 0, 50}}},
        {{10, 0, 5}, 0, {{0, 0, 10}, {2, 0, 5}}},
        {{}, 0, {}},
    };
    for (const Case& c : cases)
    {
        SearchPageModel model;
        model.page.setPageSize(100);
        // Sources go in before the page is chosen, since an index set on an empty model would be
        // clamped to 0. For {30, 250}, page 1 covers combined rows 100 to 199, which is source 1
        // from 100 - 30 = 70.
        for (qint64 count : c.counts) model.addSource(count);
        model.page.setCurrentPage(c.page);
        EXPECT_EQ(model.currentSlices(), c.slices)
            << testing::PrintToString(std::vector<qint64>(c.counts.begin(), c.counts.end())) << " page " << c.page;
    }
}

TEST(SearchPageModelTest, TotalsIndicesAndClear)
{
    SearchPageModel model;
    model.page.setPageSize(100);
    EXPECT_EQ(model.addSource(30), 0);
    EXPECT_EQ(model.addSource(250), 1);
    EXPECT_EQ(model.addSource(0), 2);
    EXPECT_EQ(model.page.total_count, 280);
    EXPECT_EQ(model.page.pageCount(), 3);

    model.page.setCurrentPage(2);
    model.clear();
    EXPECT_TRUE(model.match_counts.isEmpty());
    EXPECT_EQ(model.page.current_page, 0);
    EXPECT_EQ(model.page.page_size, 100);
    EXPECT_TRUE(model.currentSlices().isEmpty());
    EXPECT_EQ(model.addSource(5), 0);
}

}  // namespace
