// Every print of the program with the widest values a shop writes: the
// fixture the table of layouts is filled on. Each area's layouts are filled
// in a file of their own (Widest*.cpp); EveryLayoutTest.cpp holds the table
// against the program and checks every page.
#pragma once

#include "printing/layouts/PageInk.h"
#include "printing/layouts/customer/CustomerFixture.h"

#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace everylayout {

using namespace layouttest;

using kit::report::Document;
using kit::report::Report;

// A text of `length` capitals, as a description typed to the column's end.
QString capitals(int length);

// The longest notes a shop types in a memo column or box: ten lines, one
// item a line, and one paragraph of 250 characters.
QString tenLineMemo();
QString paragraphMemo();

constexpr double kWidestAmount = 987654321.98;  // nine integer digits
constexpr double kWidestQuantity = 987654.32;   // six

// A row of `table` with every column the schema lists at its widest: texts at
// their length in capitals, memo columns the 250-character paragraph, amounts of nine integer digits, quantities and
// measures of six (as far as the column holds them), the latest dates. Flags
// of one or two characters keep "1". The types are the schema scripts' own.
QVariantMap widestRow(const QString& table);

// What a window's own print shows in its preview (the preview accepted).
Document previewOf(const std::function<void()>& print);

// What prints a layout: one document per way the layout is printed.
using Print = std::function<std::vector<Document>()>;

// An area's layouts: those filled, by name, and those not filled here, with
// the reason.
struct AreaLayouts {
    std::map<QString, Print> filled;
    std::map<QString, const char*> notFilled;
};

class EveryLayoutTest : public customertest::CustomerTest {
protected:
    void SetUp() override;

    // The layout's pages at a fixed printing date and time.
    Document generate(Report& layout);
    Document generate(std::unique_ptr<Report> layout) { return generate(*layout); }

    // A row of `table` at its widest, with `overrides` over it, written to the
    // test's database.
    void insertWidest(const QString& table, const QVariantMap& overrides = {});
    // The company record (the one row the database holds) at its widest, as
    // the prints that read EMPRESA find it.
    void widestCompany();

    // One per area, each in its own file.
    AreaLayouts salesLayouts();
    AreaLayouts operationsLayouts();
    AreaLayouts registersLayouts();
    AreaLayouts financeLayouts();
    AreaLayouts reportsLayouts();
    AreaLayouts purchasingLayouts();
};

}  // namespace everylayout
