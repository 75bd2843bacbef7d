// The shape most sales listings share: a page header with the company, the
// period and the column titles; an optional chart in the title band; lines
// grouped under a heading (a salesperson, an architect, a product group, a
// client) or not grouped at all; a summary line. The lines are worked out by
// the report's rule beforehand, running totals included, so the layout only
// places them.
//
// Row fields the layout reads besides the columns: "_RED" (true: the line in
// red), "_BOLD" (true: in bold), "_RULE" (true: a ruled line under it),
// "_SKIP" (true: nothing printed: a group without lines).
#pragma once

#include "kit/report/Charts.h"
#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <QByteArray>
#include <optional>

namespace reports {

struct ListingColumn {
    QString caption;
    QString field;
    double x = 0;  // millimetres from the left margin
    double w = 20;
    QString mask;          // FormatFloat mask: the column is right-aligned
    bool bold = false;     // the column's lines in bold
    bool picture = false;  // the row's field holds a QImage, printed in the column's box
};

struct ListingGroup {
    QString heading;       // the group band's text
    QString headingRight;  // a second text at its right (a percentage ...)
    QVector<QVariantMap> rows;
};

struct ListingSpec {
    QString windowTitle;
    QString company;
    QString heading;  // the line under the company: title and period
    QString period;   // a line of its own under the heading (empty: none)
    QByteArray logo;  // the company logo before the company (empty: none)
    QString pageCaption = QStringLiteral("Pag.:");
    bool landscape = false;
    // The paper, when the listing is not on A4 (turned by `landscape`).
    std::optional<kit::report::PageSetup> paper;
    // The company's name at the top of every page.
    QFont companyFont = kit::report::reportFont(11, true);
    // A page header of the company, the heading and the page number only:
    // no date, no time, no column titles (the groups' bands carry them).
    bool bareHeader = false;
    double lineHeight = 4.5;  // millimetres of a line
    QVector<ListingColumn> columns;
    std::optional<kit::report::ChartSpec> chart;
    bool grouped = false;  // false: the first group's rows, no group band
    QVector<ListingGroup> groups;
    QString summaryCaption;        // empty: no summary
    double summaryCaptionAt = -1;  // millimetres from the left; -1: beside the summary value
    QString summaryValue;
    std::optional<kit::report::Shading> shading;  // the lines alternating their background (none: plain)
    // figures of the summary placed under a column: {field, text}
    QVector<std::pair<QString, QString>> summaryUnder;
    QString redOnly;  // "_RED" colours only this column (empty: the whole line)
    // Columns whose titles print again in each group's band, over the
    // column (the heading text then stops before the first of them).
    QStringList groupTitles;
    // Pre-printed paper: the page header left blank, this tall (none: printed).
    std::optional<int> preprintedHeader;
};

class GroupedListing : public kit::report::Report {
public:
    explicit GroupedListing(ListingSpec spec);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    ListingSpec spec_;
    kit::report::VariantRows rows_;
    std::vector<kit::report::TextControl*> texts_;
    std::vector<bool> boldTexts_;
    std::vector<std::pair<kit::report::Image*, QString>> pictures_;
    kit::report::Shape* rule_ = nullptr;
};

}  // namespace reports
