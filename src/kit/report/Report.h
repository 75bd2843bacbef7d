// A band report: a page set-up and bands, walked over rows to make pages.
//
// A layout is one class derived from Report. Its constructor declares the
// page and the bands with their controls and binds the handlers, which are
// methods of the class:
//
//   class ClientList : public kit::report::Report {
//   public:
//       explicit ClientList(const kit::db::DataSet& clients);
//   private:
//       void detailBeforePrint(Band& band, bool& print);
//       DataSetRows rows_;  // a copy of the form's rows, never its cursor
//       Band* header_; Band* detail_; Label* name_;
//   };
//
// generate() runs a pass and returns the pages as a Document (the page
// model). A report that shows the page count ("1 de 3") is run twice, the
// second pass knowing the count; the report's start handler runs at the
// start of every pass, so it is where running sums are reset.
#pragma once

#include "kit/report/Band.h"
#include "kit/report/PageModel.h"
#include "kit/report/PageSetup.h"
#include "kit/report/RowSource.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace kit::report {

// A break in the rows of a section: the header prints before the first row
// of each run of rows with the same key, the footer after its last row (the
// last row of the group is still current when the footer's handler runs).
struct Group {
    QStringList keyFields;
    std::function<QVariant(const RowSource& rows, int row)> key;  // instead of keyFields
    Band* header = nullptr;
    Band* footer = nullptr;
};

// Rows and the bands that print for them. The report's detail is one; a
// sub-detail is another, run for each row of its master after the master's
// detail band (with no source it prints once per master row).
class Section {
public:
    RowSource* rows = nullptr;
    Band* header = nullptr;     // before the rows
    Band* detail = nullptr;     // once per row
    Band* footer = nullptr;     // after the rows
    bool printIfEmpty = true;   // header and footer print even without rows
    std::vector<Group> groups;  // outermost first
    std::vector<std::unique_ptr<Section>> subDetails;
};

enum class ColumnOrder { AcrossThenDown, DownThenAcross };

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // ---- set-up ------------------------------------------------------------
    PageSetup page;
    QString title;  // preview window and PDF title
    // The name the preview suggests for its exports and gives the PDF as its
    // title (empty: the title).
    QString fileName;
    // "Planilha Excel 97-2013" in the preview (written as XLSX): the report's
    // rows into the file `path`; throws on failure. None: no such export.
    std::function<void(const QString& path)> spreadsheet;
    bool firstPageHeader = true;  // the page header prints on the first page too
    bool lastPageFooter = true;   // the page footer prints on the last page too
    bool printIfEmpty = true;     // pages are made even without detail rows
    bool twoPass = false;         // set when a handler reads pageCount()
    // Detail bands side by side (a sheet of labels); the column width is the
    // printable width shared out.
    int columns = 1;
    double columnSpace = 0.0;
    ColumnOrder columnOrder = ColumnOrder::AcrossThenDown;
    double columnWidth() const;

    // Start and end of every pass.
    std::function<void(Report&)> beforePrint;
    std::function<void(Report&)> afterPrint;
    template <class T>
    void onBeforePrint(T* layout, void (T::*fn)())
    {
        beforePrint = [layout, fn](Report&) { (layout->*fn)(); };
    }
    template <class T>
    void onAfterPrint(T* layout, void (T::*fn)())
    {
        afterPrint = [layout, fn](Report&) { (layout->*fn)(); };
    }

    // ---- bands ---------------------------------------------------------------
    // Title, PageHeader, ColumnHeader, Summary or PageFooter (one of each).
    Band* addBand(BandKind kind, double height, const QString& name = {});
    Band* band(BandKind kind) const;
    // The report's rows and their band; without rows it prints once.
    Band* setDetail(RowSource* rows, double height, const QString& name = {});
    Section& detail() { return detail_; }
    Group& addGroup(const QStringList& keyFields, double headerHeight, double footerHeight, const QString& name = {});
    Group& addGroup(Section& section, const QStringList& keyFields, double headerHeight, double footerHeight,
                    const QString& name = {});
    // A sub-detail of the report's detail (or of another section).
    Section& addSubDetail(RowSource* rows, double height, const QString& name = {});
    Section& addSubDetail(Section& master, RowSource* rows, double height, const QString& name = {});
    Band* addSectionHeader(Section& section, double height, const QString& name = {});
    Band* addSectionFooter(Section& section, double height, const QString& name = {});
    // Controls placed on the page itself, outside the bands (coordinates from
    // the paper's corner); they print on every page as they stand when the
    // page is finished.
    Band* overlay() { return overlay_.get(); }

    // Paper whose heading is already printed: the page header keeps exactly
    // `height` pixels and prints nothing. None: the header as designed.
    void leaveHeaderBlank(std::optional<int> height);

    // ---- running -----------------------------------------------------------
    // Runs the report (twice when the page count is needed) and returns its pages.
    Document generate();
    // While a pass runs: the page being filled, and the page count of the
    // previous pass (0 in the first).
    int pageNumber() const { return pageNumber_; }
    int pageCount() const { return pageCount_; }
    // The date and time that system fields print; now, unless fixed (tests).
    void setPrintDateTime(const QDateTime& dt) { fixedPrinted_ = dt; }
    QDateTime printDateTime() const { return printed_; }

private:
    friend class Pass;
    bool needsPageCount() const;
    Band* newBand(BandKind kind, double height, const QString& name);

    std::vector<std::unique_ptr<Band>> bands_;
    Section detail_;
    std::unique_ptr<Band> overlay_;
    int pageNumber_ = 0;
    int pageCount_ = 0;
    QDateTime printed_;
    QDateTime fixedPrinted_;
};

}  // namespace kit::report
