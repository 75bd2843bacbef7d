/*
 * Runs the two measurement-list dialogs, TF_Impmed over ORDMED and TF_Impmedr over ORDMEDR, from
 * stored bookings to printed pages. A test inserts rows, sets a period, lists with BitBtn1Click
 * and prints with BitBtn8Click, which opens previews and then sets IE to 'X' on the listed rows.
 * Prompts and previews are scripted, so each expectation has to be queued before the click that
 * raises it. The sheet layouts are also generated straight from a SheetData, without dialog or
 * database, to check that long values still fit on the page.
 */
#include "operations/measurement/MeasurementLists.h"
#include "operations/measurement/MeasurementSheets.h"
#include "operations/measurement/U_Impmed.h"

#include "operations/MeasureFixture.h"
#include "printing/layouts/PageInk.h"

#include "kit/db/DataSet.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QBrush>
#include <QCheckBox>
#include <QFont>
#include <QListWidget>
#include <QRadioButton>

using namespace operations::measurement;

namespace {

class MeasurementListTest : public measuretest::MeasureTest {
protected:
    // A null IE stands for a booking not printed yet and 'X' for a printed one. Ordinary bookings
    // go to ORDMED; passing ORDMEDR as the table puts the same row in the street list.
    void booking(int code, const QDate& d, const QVariant& ie, int codmed = 1, int codven = 2,
                 const QString& table = QStringLiteral("ORDMED"))
    {
        insertRow(table, {{"CODIGO", code},
                          {"DTMARC", QDateTime(d, QTime(0, 0))},
                          {"IE", ie},
                          {"CODMED", codmed},
                          {"CODVEN", codven},
                          {"NOMCLI", QStringLiteral("CLIENTE %1").arg(code)}});
    }
    // Rows are read by index in the order the dialog holds them, so comparing the result checks
    // the sorting as well as the selection.
    QList<int> listed(ImpmedForm& f)
    {
        QList<int> codes;
        for (int r = 0; r < f.bookings().recordCount(); ++r)
            codes << f.bookings().fieldAt(r, "CODIGO").asInt();
        return codes;
    }
    void employee(int code, const QString& name, const QString& setor)
    {
        insertRow("FUNCIONARIOS", {{"CODIGO", code}, {"NOME", name}, {"SETOR", setor}, {"DTADM", QDate(2020, 1, 1)}});
    }
};

TEST_F(MeasurementListTest, SelectionByPeriodMarkAndPeople)
{
    employee(1, "MEDIDOR A", "6");
    employee(3, "MEDIDOR B", "6");
    employee(2, "VENDEDOR", "1");
    // Each booking tests one condition for the period 1 to 10 December: 1 lies on the first day, 2
    // on the last day but already marked, 3 in between with another measurer, 4 one day too late,
    // and 5 inside the period but in the street table.
    booking(1, QDate(2026, 12, 1), QVariant());
    booking(2, QDate(2026, 12, 10), QStringLiteral("X"));
    booking(3, QDate(2026, 12, 5), QVariant(), 3, 2);
    booking(4, QDate(2026, 12, 11), QVariant());
    booking(5, QDate(2026, 12, 5), QVariant(), 1, 2, QStringLiteral("ORDMEDR"));
    TF_Impmed f;
    f.MaskEdit1->setDate(QDate(2026, 12, 1));
    f.MaskEdit2->setDate(QDate(2026, 12, 10));
    ASSERT_TRUE(f.BitBtn1Click());
    EXPECT_EQ(listed(f), (QList<int>{1, 3}));  // by date, both ends included
    // The second choice keeps only marked bookings, so 2 appears and shows that the last day
    // counts.
    f.RadioButton2->setChecked(true);
    f.BitBtn1Click();
    EXPECT_EQ(listed(f), (QList<int>{2}));
    // With marked and unmarked together the order is by date, 1, 5 and 10 December, which gives 1,
    // 3, 2 and not the order of the codes.
    f.RadioButton3->setChecked(true);
    f.BitBtn1Click();
    EXPECT_EQ(listed(f), (QList<int>{1, 3, 2}));
    f.CheckBox1->setChecked(true);
    // Only booking 3 carries measurer 3. All the bookings have seller 2, so ticking CheckBox2 as
    // well leaves booking 3 in the list.
    f.EvDBGrid3D1->setCurrentRow(1);  // MEDIDOR B
    f.CheckBox2->setChecked(true);
    f.BitBtn1Click();
    EXPECT_EQ(listed(f), (QList<int>{3}));
    // A bad date is told, nothing listed anew.
    testsupport::ScriptedPromptsGuard prompts;
    // The date goes in as text because a QDate cannot hold 31 February; this is the path of a user
    // typing it.
    f.MaskEdit1->setText("31/02/2026");
    prompts->expectError(QStringLiteral("'31/02/2026' não é uma data válida"));
    EXPECT_FALSE(f.BitBtn1Click());
}

TEST_F(MeasurementListTest, LayoutsByTheSwitches)
{
    EXPECT_EQ(sheetLayouts(ctx, Agenda::Ordinary), QStringList{"TF_Impmed1"});
    // The three switches go on together and replace the default sheet instead of adding to it:
    // TF_Impmed1 is no longer in the result.
    switchOn(40);
    switchOn(42);
    switch1On(39);
    EXPECT_EQ(sheetLayouts(ctx, Agenda::Ordinary), (QStringList{"TF_Impmed3", "TF_Impmed4", "TF_Impmed6"}));
    // The switches are still on here, yet the street agenda keeps its single layout.
    EXPECT_EQ(sheetLayouts(ctx, Agenda::Street), QStringList{"TF_Impmedr1"});
}

TEST_F(MeasurementListTest, PrintShowsEverySheetThenMarksAndADoubleClickUnmarks)
{
    switchOn(40);
    switchOn(42);
    switch1On(39);
    booking(1, QDate(2026, 12, 1), QVariant());
    booking(2, QDate(2026, 12, 2), QVariant());
    // Only booking 1 gets complementary information, so its page must show OBS_C and the page of
    // booking 2 must leave it out.
    exec("update ORDMED set OBS_C = 'subir pela escada', ARQUITETO = 'LUIZ', FONE_AR = 'Tel: 1 / 2' where CODIGO = 1");
    TF_Impmed f;
    f.MaskEdit1->setDate(QDate(2026, 12, 1));
    f.MaskEdit2->setDate(QDate(2026, 12, 31));
    f.BitBtn1Click();
    testsupport::ScriptedModalsGuard forms;
    QStringList titles;
    // Three layouts are switched on, so printing opens three previews in a row. Each one adds its
    // title to the list, which later proves the order of the sheets.
    for (int i = 0; i < 3; ++i)
        forms->expect("PreviewDialog", [&titles](QDialog& d) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            // Each booking takes a page of its own, so two bookings make two pages in every
            // layout.
            EXPECT_EQ(doc.pageCount(), 2);
            titles << doc.pages[0].itemsNamed("QRLabelTitulo").value(0)->text;
            EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelNReg").value(0)->text, "N. Reg.: 1");
            EXPECT_EQ(doc.pages[0].itemsNamed("OBS_C").size(), 1);
            EXPECT_TRUE(doc.pages[1].itemsNamed("OBS_C").isEmpty());
            // The yes/no questions with their boxes (the sheet of MOD3 has
            // a check list of its own).
            if (titles.back() != QStringLiteral("AGENDA DE MEDIÇÃO")) {
                EXPECT_NE(doc.pages[0].findText(QStringLiteral("Tem molde?  ( ) Sim  ( ) Não")), nullptr);
            }
            // Closing the preview with a rejection does not hold back the marking: both rows carry
            // 'X' afterwards.
            d.reject();
        });
    f.BitBtn8Click();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("AGENDA DE MEDIÇÃO / PREVISÃO"), QStringLiteral("AGENDA DE MÉDIÇÃO"),
                                   QStringLiteral("AGENDA DE MEDIÇÃO")}));
    EXPECT_EQ(countRows("ORDMED", "IE = 'X'"), 2);
    // A new search for unmarked bookings would now find none. The list is kept as it was, with
    // only the mark refreshed.
    EXPECT_EQ(f.bookings().recordCount(), 2);  // still listed, now marked
    EXPECT_EQ(f.bookings().field("IE").asString(), "X");
    // The printed mark reads red and bold.
    const QAbstractItemModel& grid = *f.EvDBGrid3D3->model();
    EXPECT_EQ(grid.data(grid.index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_TRUE(grid.data(grid.index(0, 0), Qt::FontRole).value<QFont>().bold());
    // The emphasis belongs to the mark's column; column 2 of the same row returns no font of its
    // own.
    EXPECT_FALSE(grid.data(grid.index(0, 2), Qt::FontRole).isValid());
    // The double click works on the current row, so the cursor is first put on booking 1.
    f.bookings().first();
    f.EvDBGrid3D3DblClick();
    EXPECT_EQ(countRows("ORDMED", "IE is null"), 1);
    EXPECT_TRUE(scalar("select IE from ORDMED where CODIGO = 1").isNull());
}

TEST_F(MeasurementListTest, StreetListAlwaysItsOwnSheetAndEmptyListRefused)
{
    switchOn(40);
    booking(7, QDate(2026, 12, 1), QVariant(), 1, 2, QStringLiteral("ORDMEDR"));
    TF_Impmedr f;
    testsupport::ScriptedPromptsGuard prompts;
    // No search has been made yet, so printing has no rows: it gives the message and opens no
    // preview.
    prompts->expectInformation(kNothingToPrint);
    f.BitBtn8Click();
    f.MaskEdit1->setDate(QDate(2026, 12, 1));
    // The same day at both ends is a valid period, since both ends are included.
    f.MaskEdit2->setDate(QDate(2026, 12, 1));
    f.BitBtn1Click();
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelTitulo").value(0)->text,
                  QStringLiteral("AGENDA DE MEDIÇÃO / PREVISÃO (RUA)"));
        d.reject();
    });
    f.BitBtn8Click();
    EXPECT_EQ(scalar("select IE from ORDMEDR where CODIGO = 7").toString(), "X");
    // The continuous list.
    f.RadioButton5->setChecked(true);
    // The rows just marked are still listed, so they can be printed again in the other layout
    // without a new search.
    forms->expect("PreviewDialog", QDialog::Rejected);
    f.BitBtn8Click();
}

TEST(MeasurementSheetPrint, EverySheetAndTheListStayOnThePaper)
{
    SheetData d;
    // The values are long on purpose, for instance 73 characters of telephone and 120 of reason,
    // so that a field placed too tightly shows up in the checks below.
    d.bookings = {{{"CODIGO", 1},
                   {"NOMCLI", QString(50, u'C')},
                   {"ARQUITETO", QString(50, u'A')},
                   {"FONE_AR", QString(73, u'9')},
                   {"MOTMED", QString(120, u'M')},
                   {"OBS", QString(50, u'O')}}};
    d.from = QStringLiteral("01/03/2024");
    d.to = QStringLiteral("31/03/2024");
    d.companyName = QStringLiteral("MARMORARIA");
    for (const char* name : {"TF_Impmed1", "TF_Impmed3", "TF_Impmed4", "TF_Impmed6", "TF_Impmedr1"}) {
        SCOPED_TRACE(name);
        MeasurementSheet sheet(QLatin1String(name), d);
        const kit::report::Document doc = sheet.generate();
        // Each check returns the offending items, so an empty list means the page passed.
        EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});
        EXPECT_EQ(layouttest::textsOnStrokes(doc), QStringList{});
        EXPECT_EQ(layouttest::valuesCutAtTheMargin(doc), QStringList{});
        EXPECT_EQ(layouttest::valuesCutBesideRoom(doc), QStringList{});
    }
    // The scale sheet puts the complementary information to the right of its
    // checklist, which runs down the left side.
    {
        // The information is added only now, after the general checks, and stays in the data for
        // the rolls generated further down.
        d.bookings[0].insert(QStringLiteral("OBS_C"), QStringLiteral("SUBIR PELA ESCADA"));
        MeasurementSheet sheet(QStringLiteral("TF_Impmed6"), d);
        const kit::report::Document doc = sheet.generate();
        const kit::report::Page& page = doc.pages.value(0);
        ASSERT_FALSE(page.itemsNamed(QStringLiteral("OBS_C")).isEmpty());
        const QRectF box = page.itemsNamed(QStringLiteral("OBS_C")).first()->rect;
        // The start values let the first match set both edges. Should no checklist line be found,
        // listTop stays at 1e9 and the comparison of the tops fails instead of passing unnoticed.
        double listTop = 1e9, listRight = 0;
        for (const kit::report::Item& it : page.items)
            if (it.text == QStringLiteral("Material") || it.text.startsWith(QStringLiteral("HIDRAÚLICA")) ||
                it.text.startsWith(QStringLiteral("FOGÃO"))) {
                listTop = std::min(listTop, it.rect.top());
                listRight = std::max(listRight, it.rect.right());
            }
        EXPECT_GE(box.left(), listRight);
        EXPECT_NEAR(box.top(), listTop, 1.0);
        EXPECT_EQ(layouttest::textsOverTexts(doc), QStringList{});
    }
    for (bool street : {false, true}) {
        MeasurementRoll roll(street, d);
        EXPECT_EQ(layouttest::itemsOffThePaper(roll.generate()), QStringList{});
    }
}

// The roll and the sheets name the period of the bookings listed, not the
// dates typed since; and only the bookings listed are marked printed.
TEST_F(MeasurementListTest, ThePrintNamesThePeriodListed)
{
    // Each table has one booking in December and one in January, so a print that followed the
    // later dates would name or mark the wrong one.
    booking(1, QDate(2026, 12, 1), QVariant());
    booking(2, QDate(2027, 1, 5), QVariant());
    booking(1, QDate(2026, 12, 2), QVariant(), 1, 2, QStringLiteral("ORDMEDR"));
    booking(2, QDate(2027, 1, 5), QVariant(), 1, 2, QStringLiteral("ORDMEDR"));
    std::unique_ptr<ImpmedForm> forms[] = {std::make_unique<TF_Impmed>(), std::make_unique<TF_Impmedr>()};
    for (const auto& f : forms) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        f->MaskEdit1->setDate(QDate(2026, 12, 1));
        f->MaskEdit2->setDate(QDate(2026, 12, 31));
        ASSERT_TRUE(f->BitBtn1Click());
        // The dates move to January without a new search; the December booking remains the listed
        // one.
        f->MaskEdit1->setDate(QDate(2027, 1, 1));
        f->MaskEdit2->setDate(QDate(2027, 1, 31));
        for (QRadioButton* layout : {f->RadioButton5, f->RadioButton4}) {
            layout->setChecked(true);
            testsupport::ScriptedModalsGuard previews;
            previews->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
                const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
                EXPECT_NE(page.findText(QStringLiteral("01/12/2026")), nullptr);
                // No text with 2027 may appear, which rules out both the dates typed later and the
                // January booking.
                EXPECT_EQ(page.findText(QStringLiteral("2027")), nullptr);
                d.accept();
            });
            f->BitBtn8Click();
        }
    }
    // Both layouts printed the same December row, so one mark per table is right and the January
    // rows stay null.
    EXPECT_EQ(scalar("select count(*) from ORDMED where IE is not null").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from ORDMEDR where IE is not null").toInt(), 1);
}

}  // namespace
