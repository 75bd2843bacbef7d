// A seeded walk over the supplier workbooks: from a fixed list of seeds (or
// the one IMPORTS_WALK_SEED names, IMPORTS_WALK_STEPS steps;
// IMPORTS_WALK_TRACE prints every walk), each on a fresh database, it opens
// one variant at a time (TF_ExcelKv, TF_ExcelQD, TF_Excels, TF_Excel) and
// presses its live buttons: "Preparar" a workbook the seed writes (rows with
// a maker's code, a code repeated or already registered, rows without one,
// groups and brands new or known), "Criar Arquivo" (or TF_Excel's
// "Exportar" in either mode), "Exportar" with the options the seed ticks,
// "Incluir" and "Calcular"; besides the buttons, the import of the staging
// on screen is run once more as another window of the seat would run it.
// After every command: the second import of one staging changes no count of
// products, groups or brands; no window said an error.
#include "purchasing/workbooks/SheetImport.h"
#include "purchasing/workbooks/U_Excel.h"
#include "purchasing/workbooks/U_ExcelShape.h"

#include "ui_U_Excel.h"
#include "ui_U_ExcelShape.h"

#include "../PurchasingFixture.h"
#include "Seeded.h"

#include "kit/text/Format.h"
#include "support/RuledUi.h"
#include "support/ScriptedPromptsGuard.h"

#include <xlsxwriter.h>
#include <QHash>
#include <QTemporaryDir>
#include <memory>

using namespace purchasing::workbooks;
using purchasingwalk::Seeded;

namespace importswalk {
namespace {

// Handed to seedsOf(), stepsOf() and tracing() alike, so the settings of this walk go by one name.
constexpr const char* kWalk = "IMPORTS_WALK";

enum class Variant { Kv, QD, S, Excel };
// The switch has no default, so a compiler can warn when a new enumerator is left out; Excel
// breaks out to the last return, which gives every path a value.
const char* nameOf(Variant v)
{
    switch (v) {
    case Variant::Kv: return "TF_ExcelKv";
    case Variant::QD: return "TF_ExcelQD";
    case Variant::S: return "TF_Excels";
    case Variant::Excel: break;
    }
    return "TF_Excel";
}

// The columns of each layout, by sheet column from A ("" ignored).
QStringList layoutOf(Variant v, bool atualizar)
{
    // The index of a name in the list is its zero-based sheet column, so moving an entry moves the
    // cell that workbook() writes. The three shape variants return here and ignore atualizar.
    switch (v) {
    case Variant::Kv:
        return {"GRUPO", "C_FABRICANTE", "DESCRICAO", "MARCA",     "UN",  "FORNCEDOR", "M2_CX", "PC_CX",
                "PESO",  "M2_PALLET",    "CX_PALLET", "KG_PALLET", "NCM", "EAN",       "CUSTO", "FRETE"};
    case Variant::QD:
        return {"GRUPO", "C_FABRICANTE", "FORNCEDOR", "MARCA",     "DESCRICAO", "UN", "M2_CX",
                "FRETE", "CUSTO",        "PESO",      "CX_PALLET", "EAN",       "NCM"};
    case Variant::S:
        return {"GRUPO", "C_FABRICANTE", "DESCRICAO", "MARCA", "UN", "CUSTO", "FORNCEDOR", "EAN", "PESO", "NCM"};
    case Variant::Excel: break;
    }
    // TF_Excel alone gets this far. Both of its lists begin with an empty name, which leaves
    // column A blank and puts MATERIAL or GRUPO in column B.
    if (atualizar)
        return {"", "MATERIAL", "VALOR"};
    return {"", "GRUPO", "C_FABRICANTE", "DESCRICAO", "UN", "NCM", "CUSTO"};
}

// The sizes of the three tables an import can add to. The walk compares two of these to see
// whether a command registered anything; a row changed in place does not show here.
struct Counts {
    int products = 0;
    int groups = 0;
    int brands = 0;
    bool operator==(const Counts&) const = default;
    QString text() const
    {
        return QStringLiteral("%1 produtos, %2 grupos, %3 marcas").arg(products).arg(groups).arg(brands);
    }
};

// Each entry has to equal a string passed to kinds.ran(), since the test ends by asking which
// kinds never ran. The "Abrir" entries are matched by text built from nameOf(), so a name changed
// there has to change here too.
const QStringList kKinds{QStringLiteral("Abrir TF_ExcelKv"),
                         QStringLiteral("Abrir TF_ExcelQD"),
                         QStringLiteral("Abrir TF_Excels"),
                         QStringLiteral("Abrir TF_Excel"),
                         QStringLiteral("Preparar"),
                         QStringLiteral("Criar Arquivo"),
                         QStringLiteral("Exportar"),
                         QStringLiteral("TF_Excel: Exportar"),
                         QStringLiteral("TF_Excel: Incluir"),
                         QStringLiteral("TF_Excel: Calcular"),
                         QStringLiteral("TF_Excel: modo"),
                         QStringLiteral("Importar de novo sem o botão"),
                         QStringLiteral("Fechar")};

class ImportsWalkTest : public purchasingtest::PurchasingTest {
protected:
    // Belongs to the test object and so outlives the database restarts of fresh(); the workbooks
    // go when the test ends.
    QTemporaryDir dir_;
    // Never set back, so each workbook gets a file name of its own, planilha1.xlsx, planilha2.xlsx
    // and so on, across all the seeds.
    int workbooks_ = 0;

    // GoogleTest has already run SetUp() before the first walk, so only the later ones tear down
    // and set up by hand. The final TearDown() by GoogleTest then pairs with the last SetUp() made
    // here.
    void fresh(bool first)
    {
        if (!first) {
            TearDown();
            SetUp();
        }
        // M1 and M2 are the codes "registered already" that the workbooks refer to; workbook()
        // draws M1 from its list and AStagingIsImportedOnce uses it too.
        product(901, "2", "CUBA A", 10, "1", 0, "M1");
        product(902, "2", "CUBA B", 10, "1", 0, "M2");
        exec(QStringLiteral("update PRODUTOS set GANHO = 30, FRETE = 10, GRUPO = 'CUBAS'"));
        // The code comes from the generator itself, which moves it on, so a group or brand that
        // later takes its code from there does not collide with this one.
        exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (gen_id(GEN_GRUPOS_ID, 1), 'PISOS')"));
        exec(QStringLiteral("insert into MARCAS (CODIGO, DESCRICAO) values (gen_id(GEN_MARCAS_ID, 1), 'MARCA X')"));
    }

    // Reads the tables afresh at each call, so a result is a snapshot to be taken before and after
    // a command.
    Counts counts()
    {
        Counts c;
        c.products = scalar(QStringLiteral("select count(*) from PRODUTOS")).toInt();
        c.groups = scalar(QStringLiteral("select count(*) from GRUPOS")).toInt();
        c.brands = scalar(QStringLiteral("select count(*) from MARCAS")).toInt();
        return c;
    }

    // One row of a sheet.
    struct SheetRow {
        QString code;  // the maker's code, or the material's ("" none)
        QString group;
        QString brand;
        QString unit = QStringLiteral("PC");
        // Defaults for the rows a test fills in by hand; the seeded workbook() overwrites unit,
        // custo and valor for every row.
        double custo = 50;
        double valor = 60;
    };

    // A workbook of `rows` for `v`, laid out as the variant reads it.
    QString workbook(Variant v, bool atualizar, const QVector<SheetRow>& rows)
    {
        const QStringList columns = layoutOf(v, atualizar);
        const QString path = dir_.filePath(QStringLiteral("planilha%1.xlsx").arg(++workbooks_));
        lxw_workbook* wb = workbook_new(path.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        // Row 0 holds only a heading. The data starts at library row 1, the second row of the
        // sheet, hence the row - 1 when the entry is fetched.
        worksheet_write_string(ws, 0, 0, "CABECALHO", nullptr);
        for (int row = 1; row <= rows.size(); ++row) {
            const SheetRow& s = rows.at(row - 1);
            // The code is filed under both C_FABRICANTE and MATERIAL; no layout has both, so a
            // sheet carries it once.
            const QHash<QString, QString> text{{QStringLiteral("GRUPO"), s.group},
                                               {QStringLiteral("C_FABRICANTE"), s.code},
                                               {QStringLiteral("MATERIAL"), s.code},
                                               {QStringLiteral("DESCRICAO"), QStringLiteral("PISO %1").arg(row)},
                                               {QStringLiteral("MARCA"), s.brand},
                                               {QStringLiteral("UN"), s.unit},
                                               {QStringLiteral("FORNCEDOR"), QStringLiteral("FORN")},
                                               {QStringLiteral("NCM"), QStringLiteral("6907")}};
            const QHash<QString, double> number{{QStringLiteral("CUSTO"), s.custo}, {QStringLiteral("VALOR"), s.valor},
                                                {QStringLiteral("PESO"), 30},       {QStringLiteral("PC_CX"), 4},
                                                {QStringLiteral("M2_CX"), 2},       {QStringLiteral("FRETE"), 120}};
            // Goes by the layout and not by the maps: a value whose column the layout lacks is
            // dropped. A name in neither map, such as EAN or KG_PALLET, leaves its cell unwritten,
            // and so does an empty text, which is how a row comes to have no maker's code.
            for (int c = 0; c < columns.size(); ++c) {
                const QString& name = columns.at(c);
                if (number.contains(name))
                    worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(c), number.value(name), nullptr);
                else if (!text.value(name).isEmpty())
                    worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(c), text.value(name).toUtf8().constData(),
                                           nullptr);
            }
        }
        // The file is written by this call, so it has to come before the path is handed to a
        // window. ASSERT_EQ cannot be used here, as it needs a function that returns void.
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return path;
    }

    // A workbook of one to four rows written by the seed (codes new,
    // repeated, registered already, or none; groups and brands new or
    // known); what it holds, for the replay.
    QString workbook(Seeded& r, Variant v, bool atualizar, QString& said)
    {
        // The empty code stands twice among the five, giving rows without a code a double share.
        // K1 and K2 can come up more than once in one sheet, which makes the repeated codes.
        static const char* const codes[] = {"K1", "K2", "M1", "", ""};
        static const char* const groups[] = {"PISOS", "REVESTIMENTOS", ""};
        static const char* const brands[] = {"MARCA X", "MARCA Y", ""};
        static const char* const units[] = {"PC", "M2"};
        QVector<SheetRow> rows(1 + r.below(4));
        QStringList described;
        // The order of the draws is part of what a seed means: adding, removing or swapping one
        // gives every later choice of the walk another value, and a seed noted from a failure no
        // longer replays it.
        for (SheetRow& s : rows) {
            s.code = QString::fromLatin1(r.pick(codes));
            s.group = QString::fromLatin1(r.pick(groups));
            s.brand = QString::fromLatin1(r.pick(brands));
            s.unit = QString::fromLatin1(r.pick(units));
            // Gives a cost from 50 to 90 and a value from 60 to 100, in tens, so neither is ever
            // zero.
            s.custo = 50 + 10 * r.below(5);
            s.valor = 60 + 10 * r.below(5);
            described << (s.code.isEmpty() ? QStringLiteral("sem código") : s.code);
        }
        said = described.join(QStringLiteral(", "));
        return workbook(v, atualizar, rows);
    }

    // What the walk knows of the window on screen.
    struct Staging {
        int id = 0;  // 0: nothing staged since the window opened or read a workbook
        // Set once an import of this staging has reported success. Until then a change in the
        // counts is expected; from then on it is a fault. Assigning a new Staging clears it.
        bool imported = false;
        Counts after;  // the counts its first import left
    };

    // Takes commands until steps of them are done or a fault is found, and returns the fault,
    // empty when there is none. The commands go into taken in the order run, for the failure
    // message, and their kinds into kinds, which the caller shares among seeds.
    QString walk(std::uint64_t seed, int steps, QStringList& taken, purchasingwalk::Kinds& kinds)
    {
        Seeded r(seed);
        // Has to come before context() is taken and a window is opened, because it may tear the
        // fixture down and build it again. The windows of the previous walk are gone by then,
        // being locals of that call.
        fresh(firstSeed_);
        firstSeed_ = false;
        testsupport::ScriptedPromptsGuard prompts;
        // The walk cannot know which questions a random command will raise, so it scripts none and
        // leaves the answers to sayYes.
        prompts->answerOthersBy(testsupport::sayYes);
        const purchasing::Context ctx = context();
        // At most one of shape and excel is set at a time: opening a variant first empties both.
        // The commands below rely on this when they test shape and then excel.
        std::unique_ptr<TF_ExcelShape> shape;
        std::unique_ptr<TF_Excel> excel;
        Variant variant = Variant::Kv;
        Staging staged;
        int stagings = 0;
        QString fault;
        // An import of the staging on screen: a second one changes no count.
        const auto imported = [&](const std::function<bool()>& import, const QString& what) -> QString {
            // The counts are taken around this one import, so what other commands did in between
            // does not matter. A first import may go from 2 products to 4; a repeat that goes from
            // 4 to 5 is the fault, whether or not the import reported success.
            const Counts before = counts();
            const bool done = import();
            const Counts now = counts();
            if (staged.imported) {
                if (!(now == before))
                    return QStringLiteral("%1 da mesma preparação de novo: de %2 para %3")
                        .arg(what, before.text(), now.text());
            } else if (done) {
                // An import that was refused or stopped does not get here, so the next attempt on
                // the same staging is still treated as the first.
                staged.imported = true;
                staged.after = now;
            }
            return {};
        };
        // A step is a command taken: a pick that finds its command not live
        // picks again.
        for (int picks = 0; taken.size() < steps && fault.isEmpty() && picks < 50 * steps; ++picks) {
            // Marks where the prompts of this pick begin, for the check after the switch. The
            // continue statements in the switch leave this whole pass of the loop: nothing is
            // added to taken, and only picks moves on. Its limit, 6000 for 120 steps, ends a walk
            // that finds too few live commands.
            const qsizetype said = prompts->shown().size();
            const bool open = shape || excel;
            // A command's share is the number of times it is listed: of the 15 entries, 3 (import)
            // has four, 2, 6 and 8 have two, the others one.
            static const int byWeight[] = {0, 1, 2, 2, 3, 3, 3, 3, 4, 5, 6, 6, 7, 8, 8};
            switch (byWeight[r.below(int(std::size(byWeight)))]) {
            case 0: {
                // Another variant: the one open is closed first.
                static const Variant variants[] = {Variant::Kv, Variant::QD, Variant::S, Variant::Excel};
                QString closed;
                // Opening over an open window is one step in taken, "Fechar, Abrir ...", but
                // counts as two kinds.
                if (open) {
                    shape.reset();
                    excel.reset();
                    closed = QStringLiteral("Fechar, ");
                    kinds.ran(QStringLiteral("Fechar"));
                }
                variant = r.pick(variants);
                if (variant == Variant::Excel) {
                    excel = std::make_unique<TF_Excel>(ctx);
                    // Half of the time the window keeps the mode it starts in. The draw is made
                    // for TF_Excel alone, so the variant picked also shifts the draws that follow.
                    if (r.below(2) == 0)
                        excel->ui->RadioButton2->setChecked(true);  // "Incluir"
                } else if (variant == Variant::Kv)
                    shape = std::make_unique<TF_ExcelKv>(ctx);
                else if (variant == Variant::QD)
                    shape = std::make_unique<TF_ExcelQD>(ctx);
                else
                    shape = std::make_unique<TF_Excels>(ctx);
                // What an earlier window staged is no longer followed, so the next import is
                // judged as a first one.
                staged = {};
                const QString how = QStringLiteral("Abrir ") + QString::fromLatin1(nameOf(variant));
                taken << closed + how;
                kinds.ran(how);
                break;
            }
            case 1: {
                if (!open)
                    continue;
                // False for the shape windows, where excel is null; layoutOf() does not look at it
                // for them.
                const bool atualizar = excel && excel->ui->RadioButton1->isChecked();
                QString rows;
                const QString path = workbook(r, variant, atualizar, rows);
                if (shape) {
                    shape->ui->Edit1->setText(path);
                    shape->BitBtn1Click();
                } else {
                    excel->ui->Edit1->setText(path);
                    excel->BitBtn1Click();
                }
                // Reading another workbook ends the staging followed so far; an import counts as a
                // repeat again only after a new one has succeeded.
                staged = {};
                taken << QStringLiteral("Preparar: %1").arg(rows);
                kinds.ran(QStringLiteral("Preparar"));
                break;
            }
            case 2: {
                if (shape) {
                    // The handler is called directly, which a disabled button would not prevent,
                    // so the walk checks the button itself to press only what a user could.
                    if (!shape->ui->Button2->isEnabled())
                        continue;
                    shape->Button2Click();
                    // A new staging of the same workbook is a staging in its own right: imported
                    // is false again and its first import may add rows.
                    staged = {++stagings};
                    taken << QStringLiteral("Criar Arquivo");
                    kinds.ran(QStringLiteral("Criar Arquivo"));
                } else if (excel) {
                    excel->Button2Click();
                    // "Incluir" stages the products' table; "Atualizar"
                    // the prices' table, and leaves the other as it was.
                    if (excel->ui->RadioButton2->isChecked())
                        staged = {++stagings};
                    taken << QStringLiteral("TF_Excel: Exportar (%1)")
                                 .arg(excel->ui->RadioButton2->isChecked() ? QStringLiteral("Incluir")
                                                                           : QStringLiteral("Atualizar"));
                    // The same Button2 as "Criar Arquivo" of the shape windows, kept as a kind of
                    // its own so that both have to be reached.
                    kinds.ran(QStringLiteral("TF_Excel: Exportar"));
                } else {
                    continue;
                }
                break;
            }
            case 3: {
                if (shape) {
                    if (!shape->ui->BitBtn2->isEnabled())
                        continue;
                    Ui::TF_ExcelShape& u = *shape->ui;
                    // Only the four ticks vary with the seed; the figures set below are the same
                    // in every run. The ticks stay on the window, so a later import without the
                    // button reads them through options().
                    u.CheckBox2->setChecked(r.below(2) == 0);
                    u.CheckBox1->setChecked(r.below(2) == 0);
                    u.CheckBox4->setChecked(r.below(2) == 0);
                    u.CheckBox3->setChecked(r.below(2) == 0);
                    u.RealEdit1->setValue(200);
                    u.RealEdit2->setValue(12);
                    u.RealEdit3->setValue(30);
                    u.RealEdit4->setValue(3);
                    u.RealEdit5->setValue(5);
                    u.RealEdit6->setValue(10);
                    taken << QStringLiteral("Exportar (calcular %1)").arg(u.CheckBox2->isChecked());
                    kinds.ran(QStringLiteral("Exportar"));
                    fault = imported(
                        [&] {
                            // The handler's result is read from the prompts: the import counts as
                            // done only if the closing message was shown after this point. The
                            // same text from an earlier export lies before the mark and is not
                            // counted.
                            const qsizetype before = prompts->shown().size();
                            shape->BitBtn2Click();
                            return saidSince(prompts.prompts(), before, kExportacaoConcluida);
                        },
                        QStringLiteral("Exportar"));
                } else if (excel) {
                    // isHidden() tells whether the button itself was hidden. isVisible() would not
                    // do, as it is also false for as long as the window is not shown.
                    if (excel->ui->BitBtn5->isHidden() || !excel->ui->BitBtn5->isEnabled())
                        continue;
                    taken << QStringLiteral("TF_Excel: Incluir");
                    kinds.ran(QStringLiteral("TF_Excel: Incluir"));
                    fault = imported(
                        [&] {
                            const qsizetype before = prompts->shown().size();
                            excel->BitBtn5Click();
                            return saidSince(prompts.prompts(), before, QStringLiteral("Inclusão concluida"));
                        },
                        QStringLiteral("Incluir"));
                } else {
                    continue;
                }
                break;
            }
            case 4: {
                if (!excel || excel->ui->BitBtn2->isHidden())
                    continue;
                excel->ui->CheckBox1->setChecked(r.below(2) == 0);
                // Calculating prices has to leave the counts alone whatever the staging, so the
                // comparison is made here and not through imported().
                const Counts before = counts();
                excel->BitBtn2Click();
                taken << QStringLiteral("TF_Excel: Calcular");
                kinds.ran(QStringLiteral("TF_Excel: Calcular"));
                if (!(counts() == before))
                    fault =
                        QStringLiteral("Calcular mudou as contas: de %1 para %2").arg(before.text(), counts().text());
                break;
            }
            case 5: {
                if (!excel)
                    continue;
                const bool atualizar = r.below(2) == 0;
                // Changing the mode leaves staged as it is: an import made under "Incluir" is
                // still known as made after a turn to "Atualizar" and back.
                excel->ui->RadioButton1->setChecked(atualizar);
                excel->ui->RadioButton2->setChecked(!atualizar);
                taken << QStringLiteral("TF_Excel: modo %1")
                             .arg(atualizar ? QStringLiteral("Atualizar") : QStringLiteral("Incluir"));
                kinds.ran(QStringLiteral("TF_Excel: modo"));
                break;
            }
            case 6: {
                // The staging on screen imported again, not through its
                // button (as another window of the seat would import it).
                if (!open || !staged.imported)
                    continue;
                taken << QStringLiteral("Importar de novo sem o botão");
                kinds.ran(QStringLiteral("Importar de novo sem o botão"));
                // staged.imported is already true here, so imported() goes straight to comparing
                // counts, and what the function returns makes no difference.
                fault = imported(
                    [&] {
                        try {
                            if (excel) {
                                incluirExcel(db(), ctx.today);
                            } else {
                                // TF_Excel was dealt with in the branch above, so the last
                                // alternative can only be Variant::S.
                                const Shape s = variant == Variant::Kv   ? Shape::Kv
                                                : variant == Variant::QD ? Shape::QD
                                                                         : Shape::S;
                                importStaged(db(), s, shape->options(), ctx.today);
                            }
                        } catch (const ImportRefused&) {
                            // A refusal is a proper answer to a repeated import. An exception of
                            // another type is not caught here and fails the test.
                            return false;
                        }
                        return true;
                    },
                    QStringLiteral("A importação"));
                break;
            }
            case 7: {
                if (!open)
                    continue;
                shape.reset();
                excel.reset();
                staged = {};
                taken << QStringLiteral("Fechar");
                kinds.ran(QStringLiteral("Fechar"));
                break;
            }
            case 8: {
                // "Preparar" and "Criar Arquivo" (or "Exportar") at once,
                // so that imports find rows often.
                if (!open)
                    continue;
                // Read before the workbook is written, as the mode decides its columns, and used
                // again below to tell whether the products' table was staged.
                const bool atualizar = excel && excel->ui->RadioButton1->isChecked();
                QString rows;
                const QString path = workbook(r, variant, atualizar, rows);
                if (shape) {
                    shape->ui->Edit1->setText(path);
                    shape->BitBtn1Click();
                    shape->Button2Click();
                    staged = {++stagings};
                } else {
                    excel->ui->Edit1->setText(path);
                    excel->BitBtn1Click();
                    excel->Button2Click();
                    // The workbook has just been read, so in "Atualizar" mode there is no staging
                    // of products left to follow, unlike "TF_Excel: Exportar" alone, which keeps
                    // the earlier one.
                    staged = atualizar ? Staging{} : Staging{++stagings};
                }
                // One step in taken, but two kinds, so a replay by hand has to press both buttons
                // for it.
                taken << QStringLiteral("Preparar: %1, %2")
                             .arg(rows, shape ? QStringLiteral("Criar Arquivo") : QStringLiteral("Exportar"));
                kinds.ran(QStringLiteral("Preparar"));
                kinds.ran(shape ? QStringLiteral("Criar Arquivo") : QStringLiteral("TF_Excel: Exportar"));
                break;
            }
            }
            // Looks only at what was shown since this pick began. A fault already found by the
            // counts is kept, and among several messages the first error or warning is the one
            // reported; questions and information pass.
            for (qsizetype i = said; i < prompts->shown().size() && fault.isEmpty(); ++i) {
                const kit::ui::PromptRecord& s = prompts->shown().at(i);
                if (s.kind == kit::ui::PromptKind::Error || s.kind == kit::ui::PromptKind::Warning)
                    fault = QStringLiteral("a janela disse: %1 %2").arg(s.text, s.detail);
            }
        }
        // Comes after the loop and does not depend on fault, so walks that went well are printed
        // too.
        if (purchasingwalk::tracing(kWalk)) {
            QStringList said;
            for (const kit::ui::PromptRecord& p : prompts->shown())
                said << p.text;
            qInfo().noquote() << "seed" << seed << "\n" << taken.join(u'\n') << "\n--- said:\n" << said.join(u'\n');
        }
        return fault;
    }

    // Looks from the given index to the end for a prompt with exactly this text; a message with
    // one more word does not match.
    static bool saidSince(kit::ui::ScriptedPrompts& prompts, qsizetype from, const QString& text)
    {
        for (qsizetype i = from; i < prompts.shown().size(); ++i)
            if (prompts.shown().at(i).text == text)
                return true;
        return false;
    }

    // A member, so that it lasts from one walk() to the next within the test.
    bool firstSeed_ = true;
};

std::vector<std::uint64_t> walkSeeds()
{
    return purchasingwalk::seedsOf(kWalk, {1, 2, 3, 4, 5, 6});
}

TEST_F(ImportsWalkTest, TheSecondImportOfOneStagingChangesNoCount)
{
    // One tally for all the seeds: a command that one seed never reaches may be covered by
    // another.
    purchasingwalk::Kinds kinds(kKinds);
    const std::vector<std::uint64_t> seeds = walkSeeds();
    for (const std::uint64_t seed : seeds) {
        QStringList taken;
        // 120 steps unless the setting says otherwise. The check below is an EXPECT, so a seed
        // that fails does not keep the remaining ones from running.
        const QString fault = walk(seed, purchasingwalk::stepsOf(kWalk, 120), taken, kinds);
        EXPECT_TRUE(fault.isEmpty()) << "seed " << seed << " after " << taken.size()
                                     << " steps: " << fault.toStdString() << "\n  "
                                     << taken.join(QStringLiteral("\n  ")).toStdString();
    }
    // With a single seed, as in a replay, it is no fault that some command never came up.
    if (seeds.size() > 1) {
        EXPECT_TRUE(kinds.neverRan().isEmpty())
            << "never ran: " << kinds.neverRan().join(QStringLiteral(", ")).toStdString() << "\n"
            << kinds.summary().toStdString();
    }
}

// The walk's first road, kept: a sheet with a row without a maker's code,
// "Criar Arquivo", "Exportar": the button goes off, and the same staging
// imported again (as another window of the seat would) is refused and
// registers nothing twice; the next "Criar Arquivo" imports again. The
// same for TF_Excel's "Incluir" after its "Exportar".
TEST_F(ImportsWalkTest, AStagingIsImportedOnce)
{
    // True because GoogleTest has just set the fixture up; only the starting rows are added.
    fresh(true);
    testsupport::ScriptedPromptsGuard prompts;
    const purchasing::Context ctx = context();
    // a new code, a code registered already, and a row without one
    QVector<SheetRow> rows(3);
    rows[0].code = QStringLiteral("K1");
    rows[1].code = QStringLiteral("M1");
    // No code and a group not yet registered, so this row brings both a product and a group.
    rows[2].group = QStringLiteral("TAPETES");
    {
        TF_ExcelKv form(ctx);
        form.ui->Edit1->setText(workbook(Variant::Kv, false, rows));
        form.BitBtn1Click();
        form.Button2Click();
        // An ASSERT, since without a live button the import below would not be the one a user can
        // make.
        ASSERT_TRUE(form.ui->BitBtn2->isEnabled());
        prompts->expectInformation(kExportacaoConcluida);
        form.BitBtn2Click();
        EXPECT_FALSE(form.ui->BitBtn2->isEnabled());
        const Counts once = counts();
        // From the 2 products, 1 group and 1 brand of fresh(): K1 and the row without a code make
        // 4 products, M1 being registered already; TAPETES joins PISOS for 2 groups; no row names
        // a brand, so 1 stays.
        EXPECT_EQ(once, (Counts{4, 2, 1}));
        // Goes past the disabled button to show that the import itself refuses the staging, not
        // just the window.
        EXPECT_THROW(importStaged(db(), Shape::Kv, form.options(), ctx.today), ImportRefused);
        EXPECT_EQ(counts(), once);
        form.Button2Click();
        EXPECT_TRUE(form.ui->BitBtn2->isEnabled());
        // K1 is registered by now and TAPETES is known, so this second import goes from 4 products
        // to 5 and leaves the groups at 2.
        prompts->expectInformation(kExportacaoConcluida);
        form.BitBtn2Click();
        EXPECT_FALSE(form.ui->BitBtn2->isEnabled());
        // the row without a code is a product again: a staging of its own
        EXPECT_EQ(counts(), (Counts{5, 2, 1}));
    }
    {
        TF_Excel form(ctx);
        // Set before the workbook is read, so that the window is in the mode whose columns the
        // sheet was written for.
        form.ui->RadioButton2->setChecked(true);
        form.ui->Edit1->setText(workbook(Variant::Excel, false, rows));
        form.BitBtn1Click();
        form.Button2Click();
        ASSERT_TRUE(form.ui->BitBtn5->isEnabled());
        prompts->expectInformation(QStringLiteral("Inclusão concluida"));
        form.BitBtn5Click();
        EXPECT_FALSE(form.ui->BitBtn5->isEnabled());
        // Taken after the first inclusion, on top of what the block above left in the database, so
        // only a change from here on is checked.
        const Counts once = counts();
        // A try block and not EXPECT_THROW, because the text of the refusal is compared as well as
        // its type.
        try {
            incluirExcel(db(), ctx.today);
            ADD_FAILURE() << "the staging included twice";
        } catch (const ImportRefused& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), kPlanilhaJaImportada);
        }
        EXPECT_EQ(counts(), once);
        // Staging again makes the button live once more; this time the test stops short of the
        // import.
        form.Button2Click();
        EXPECT_TRUE(form.ui->BitBtn5->isEnabled());
    }
}

}  // namespace

}  // namespace importswalk
