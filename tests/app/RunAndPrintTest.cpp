// A print or export of a run's figures names only what shaped them: the
// window runs for March, the user types April and changes every choice that
// shapes the figures, and the page, its chart and the sheet still hold
// March's figures under March's name, none of April's. A print that reads
// its rows afresh for the boxes (sales by group, the seller and architect
// analytics) holds April throughout instead: rows, orders, totals, chart and
// title. And around it: a print before any run names no period and shows no
// figures of either month; a second print after one run is the first again;
// a refused run leaves nothing of another selection to print.
//
// Every window with a run button and a print or export button is either a
// row here or in the list of those whose print runs its own figures, or
// prints no selection at all; a new one fails the catalogue until it is
// placed. Rows of areas still at work stand in kPending: their faults are
// printed, not failed, until their mend is in and they leave the list.
// RUNPRINT_DUMP=<form> prints what each output of that row held after the
// run, to set a new row's marks.
#include "EveryWindow.h"
#include "support/DbFixture.h"
#include "support/ZipReader.h"

#include "finance/payables/U_Bpagar.h"
#include "kit/export/Export.h"
#include "kit/export/ExportDialog.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/text/Format.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Modal.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "shell/U_Abertura.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <iostream>

namespace runprint {
namespace {

const QString kMarchFrom = QStringLiteral("01/03/2024");
const QString kMarchTo = QStringLiteral("31/03/2024");
const QString kAprilFrom = QStringLiteral("01/04/2024");
const QString kAprilTo = QStringLiteral("30/04/2024");
const QString kNoDate = QStringLiteral("31/04/2024");  // April has 30 days: refused

// What one press of a print or export button gave the user: the page's texts
// (with each chart's figures) or the sheet's cells; nothing made when the
// window refused.
struct Output {
    bool made = false;
    QStringList texts;
    QString joined() const { return texts.join(u'\n'); }
};

// Takes the preview and the export dialog a press opens: the pages are read
// and closed, the dialog writes its file with Excel chosen; any other window
// is refused.
class Catcher : public kit::ui::ModalHandler {
public:
    explicit Catcher(const QString& dir) : dir_(dir) {}
    int exec(QDialog& form) override
    {
        const QString name = kit::ui::formName(form);
        if (auto* preview = qobject_cast<kit::report::PreviewDialog*>(&form)) {
            out.made = true;
            for (const kit::report::Page& p : preview->document().pages)
                for (const kit::report::Item& it : p.items)
                    if ((it.kind == kit::report::ItemKind::Text || it.kind == kit::report::ItemKind::Image) &&
                        !it.text.isEmpty())
                        out.texts << it.text;
            return QDialog::Rejected;
        }
        if (auto* d = qobject_cast<kit::xport::ExportDialog*>(&form)) {
            d->setFileName(QDir(dir_).filePath(QStringLiteral("planilha%1.xlsx").arg(++files_)));
            d->setOpenAfter(true);
            return QDialog::Accepted;
        }
        others << name;
        return QDialog::Rejected;
    }
    Output out;
    QStringList others;

private:
    QString dir_;
    int files_ = 0;
};

// Drives a shown window by its components' names, as the user works it.
class Window {
public:
    Window(QDialog& form, QStringList& faults) : form_(form), faults_(faults) {}

    template <class T = QWidget>
    T* at(const char* name) const
    {
        auto* w = form_.findChild<T*>(QLatin1String(name));
        if (!w)
            faults_ << QStringLiteral("no ") + QLatin1String(name);
        return w;
    }
    void type(const char* box, const QString& text) const
    {
        if (auto* d = form_.findChild<kit::ui::DateEdit*>(QLatin1String(box)))
            d->setText(text);
        else if (auto* e = at<QLineEdit>(box))
            e->setText(text);
    }
    void period(const char* from, const char* to, const QString& a, const QString& b) const
    {
        type(from, a);
        type(to, b);
    }
    // Ticks or unticks a box (or picks a radio) by a click, as the user does.
    void tick(const char* box, bool on = true) const
    {
        if (auto* b = at<QAbstractButton>(box); b && b->isChecked() != on)
            b->click();
    }
    // Clicks a button, or picks a menu entry of that name. A button the
    // window keeps hidden cannot be pressed.
    void click(const char* button) const
    {
        if (auto* b = form_.findChild<QAbstractButton*>(QLatin1String(button))) {
            if (b->isVisibleTo(&form_))
                b->click();
            return;
        }
        if (QAction* a = action(button)) {
            a->trigger();
            return;
        }
        faults_ << QStringLiteral("no ") + QLatin1String(button);
    }
    QAction* action(const char* name) const
    {
        if (auto* a = form_.findChild<QAction*>(QLatin1String(name)))
            return a;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* m = qobject_cast<QMenu*>(w))
                if (auto* a = m->findChild<QAction*>(QLatin1String(name)))
                    return a;
        return nullptr;
    }
    void choose(const char* combo, const QString& text) const
    {
        if (auto* c = at<QComboBox>(combo))
            c->setCurrentIndex(c->findText(text));
    }
    void row(const char* grid, int r) const
    {
        QWidget* w = at(grid);
        auto* g = qobject_cast<QTableView*>(w);
        if (!g && w)
            g = w->findChild<QTableView*>();
        if (g)
            g->selectRow(r);
    }
    // Tab out of the box, as the user passes through it.
    void leave(const char* box) const
    {
        if (QWidget* w = at(box)) {
            QApplication::setActiveWindow(&form_);
            w->setFocus(Qt::OtherFocusReason);
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(&form_, &tab);
        }
    }
    // Presses a print or export button and takes what came out.
    Output press(const char* button) const
    {
        QTemporaryDir dir;
        Catcher catcher(dir.path());
        QStringList opened;
        const kit::xport::OpenerScope files([&](const QString& path) {
            opened << path;
            return true;
        });
        kit::ui::ModalHandler* previous = kit::ui::installModalHandler(&catcher);
        click(button);
        kit::ui::installModalHandler(previous);
        Output out = catcher.out;
        for (const QString& path : opened) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            out.made = true;
            // a figure as the sheet holds it, and as a page shows it
            for (const QString& cell : testsupport::readFirstSheet(f.readAll()).cells) {
                out.texts << cell;
                bool number = false;
                const double v = cell.toDouble(&number);
                if (number)
                    out.texts << kit::text::formatFloat(QStringLiteral("#,##0.00"), v);
            }
            f.close();
            if (!path.startsWith(dir.path()))
                QFile::remove(path);
        }
        for (const QString& other : catcher.others)
            faults_ << QLatin1String(button) + QStringLiteral(" opened ") + other;
        return out;
    }
    QDialog& form() const { return form_; }

private:
    QDialog& form_;
    QStringList& faults_;
};

using Step = std::function<void(const Window&)>;

// Where the print's figures come from.
enum class Reads {
    Run,      // the last run's figures, under the run's own selection
    Typed,    // rows (and with them orders, totals and chart) read for the boxes at the print
    Cleared,  // "April" loads another document: nothing of the first one's run is left
};
// What a refused run leaves to print.
enum class Refusal {
    Keeps,   // the earlier run's figures, under the earlier run's name
    Clears,  // nothing: the window shows the refusal with an empty list
};

struct Row {
    const char* form;   // the registered name
    const char* mark;   // what tells March from April on the page
    QStringList march;  // texts only March's figures give
    QStringList april;  // texts only April's figures give
    Step typeMarch;     // March, and the choices of the run
    Step run;
    Step typeApril;                // April, and every choice that shapes the figures changed
    QVector<const char*> outputs;  // its print and export buttons
    Step refuse;                   // a run the window refuses
    Reads reads = Reads::Run;
    Refusal refusal = Refusal::Keeps;
    // How a title names each month: the first day typed, which no row's
    // own date is.
    QString marchName = kMarchFrom;
    QString aprilName = kAprilFrom;
    bool oncePerRun = false;      // the window prints once per run: a second print is refused
    bool listsAtOpening = false;  // shows every row at opening: printed before any run under no period
    bool refusalSays = true;      // the refused run tells the user so
    // How the window is opened when no menu item opens it by its name.
    std::function<void(apptest::EveryWindow&, const apptest::EveryWindow::Check&)> open = {};
};

Step dates(const char* from, const char* to, const QString& a, const QString& b)
{
    return [=](const Window& w) { w.period(from, to, a, b); };
}
Step clicks(const char* button)
{
    return [=](const Window& w) { w.click(button); };
}
// The first date typed as no date, then the run.
Step refusedBy(const char* firstDate, Step run)
{
    return [=](const Window& w) {
        w.type(firstDate, kNoDate);
        run(w);
    };
}

// Texts that change from one print to the next of the same figures: the
// time of day in the page header.
QStringList steady(QStringList texts)
{
    static const QRegularExpression clock(QStringLiteral(R"(\d\d:\d\d(:\d\d)?)"));
    texts.removeIf([](const QString& t) { return clock.match(t).hasMatch(); });
    return texts;
}

// clang-format off
const Row kRows[] = {
    {"TF_Relven", "each order's value and client",
     {"1.111,11", "CLIENTE MARCO"}, {"2.222,22", "CLIENTE ABRIL"},
     dates("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo), clicks("BitBtn2"),
     dates("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo), {"BitBtn3"},
     refusedBy("MaskEdit1", clicks("BitBtn2"))},
    {"TF_Relvenda", "the group's items and its bar",
     {"1.111,11", "PRODUTO MARCO"}, {"2.222,22", "PRODUTO ABRIL", "GRUPO ABRIL: 2.222,22"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("CheckBox1", false);
     },
     clicks("BitBtn2"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("CheckBox1");    // "Somento o Grupo Selecionado"
         w.row("DBGrid1", 1);    // GRUPO ABRIL
     },
     {"BitBtn3"}, refusedBy("MaskEdit1", clicks("BitBtn2")), Reads::Typed},
    {"TF_Relcomi", "the seller's orders and bar",
     {"1.111,11", "CLIENTE MARCO"}, {"2.222,22", "CLIENTE ABRIL", "VENDEDOR ABRIL: 2.222,22"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("CheckBox4", false);
     },
     clicks("BitBtn2"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("CheckBox4");  // "Por Valor Vendido"
     },
     {"BitBtn3"}, refusedBy("MaskEdit1", clicks("BitBtn2")), Reads::Typed},
    {"TF_Relarqui", "the architect's total and bar",
     {"1.111,11"}, {"2.222,22", "ARQUITETO ABRIL: 2.222,22"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("CheckBox4", false);
     },
     clicks("BitBtn2"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("CheckBox4");     // "Por Valor Vendido"
         w.tick("RadioButton1");  // "Totalizado"
     },
     {"BitBtn3"}, refusedBy("MaskEdit1", clicks("BitBtn2")), Reads::Typed},
    {"TF_Result_dre", "the period's sales",
     {"1.111,11"}, {"2.222,22"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("RadioButton1");   // the cash book's basis
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("CheckBox1");      // "Cons. C.M.V."
         w.tick("RadioButton2");   // the payables' basis
     },
     {"BitBtn3", "BitBtn4"}, refusedBy("MaskEdit1", clicks("BitBtn1"))},
    {"TF_Result_dreg", "the period's sales",
     {"1.111,11"}, {"2.222,22"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("RadioButton1");   // the cash book's basis
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("CheckBox1");
         w.tick("RadioButton2");
     },
     {"BitBtn3", "BitBtn4"}, refusedBy("MaskEdit1", clicks("BitBtn1"))},
    {"TF_Fatura", "the month's sales, receipts and payments",
     {"1.111,11"}, {"2.222,22"},
     [](const Window& w) {
         w.choose("ComboBox2", QStringLiteral("MARÇO"));
         w.choose("ComboBox1", QStringLiteral("2024"));
         w.choose("ComboBox3", QStringLiteral("MARÇO"));
         w.choose("ComboBox4", QStringLiteral("2024"));
         w.tick("CheckBox1", false);
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.choose("ComboBox2", QStringLiteral("ABRIL"));
         w.choose("ComboBox3", QStringLiteral("ABRIL"));
         w.tick("CheckBox1");  // "Gráfico do Último Mês", which wakes "&Processar"
     },
     {"BitBtn3"},
     [](const Window& w) {
         w.choose("ComboBox4", QStringLiteral("2023"));  // "Período Inválido"
         w.click("BitBtn1");
     },
     Reads::Run, Refusal::Keeps, QStringLiteral("MARÇO/2024"), QStringLiteral("ABRIL/2024")},
    {"TF_Relvenp", "the seller's products and sales",
     {"1.111,11", "VENDEDOR MARCO"}, {"2.222,22", "VENDEDOR ABRIL"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("CheckBox3");  // "Por vendedor:"
         w.choose("ComboBox1", QStringLiteral("VENDEDOR MARCO"));
         w.tick("CheckBox2", false);
     },
     clicks("BitBtn2"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.choose("ComboBox1", QStringLiteral("VENDEDOR ABRIL"));
         w.tick("CheckBox2");  // "Gráfico por Qtde_M2"
     },
     {"BitBtn3"},
     [](const Window& w) {
         w.type("MaskEdit1", kNoDate);
         w.leave("MaskEdit2");  // wakes "Processar"
         w.click("BitBtn2");
     }},
    {"TF_Relvendam", "the modality counted",
     {"MODALIDADE MARCO"}, {"MODALIDADE ABRIL", "ESTATISTICA POR VALOR VENDIDO", "ORÇAMENTOS"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("RadioButton1");  // "Pedido"
         w.tick("CheckBox1", false);
     },
     clicks("BitBtn2"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("RadioButton3");  // "Todos"
         w.tick("CheckBox1");     // "Por Valor Vendido"
     },
     {"BitBtn3"}, refusedBy("MaskEdit1", clicks("BitBtn2"))},
    {"TF_RelMatv", "the product sold",
     {"PRODUTO MARCO"}, {"PRODUTO ABRIL"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("CheckBox1");  // "Materia Prima"
         w.tick("CheckBox5", false);
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("CheckBox2");  // "Prod. Revenda"
         w.tick("CheckBox5");  // "Imprimir Valor de Venda": how to print, read at the print
     },
     {"cmdImprimir", "sBitBtn1"}, refusedBy("MaskEdit1", clicks("BitBtn1")), Reads::Run, Refusal::Clears},
    {"TF_Totalpc", "the service group counted",
     {"SERVICO MARCO"}, {"SERVICO ABRIL"},
     dates("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo), clicks("BitBtn1"),
     dates("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo), {"BitBtn3"},
     refusedBy("MaskEdit1", clicks("BitBtn1")), Reads::Run, Refusal::Clears},
    {"frmRelChapasVendidas", "the slab of the batch",
     {"CHAPA MARCO"}, {"CHAPA ABRIL"},
     [](const Window& w) {
         w.period("edtDataIni", "edtDataFim", kMarchFrom, kMarchTo);
         w.type("edtNumeroLote", QStringLiteral("7"));
     },
     clicks("btnPesquisar"),
     [](const Window& w) {
         w.period("edtDataIni", "edtDataFim", kAprilFrom, kAprilTo);
         w.type("edtNumeroLote", QStringLiteral("8"));
     },
     {"btnRelatorio"}, refusedBy("edtDataIni", clicks("btnPesquisar"))},
    {"TF_Arqlog", "the users and log lines of the days",
     {"USUARIO MARCO", "LOG MARCO"}, {"USUARIO ABRIL", "LOG ABRIL"},
     [](const Window& w) {
         w.tick("CheckBox2");  // "Por Período"
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.type("Edit1", QString());
     },
     [](const Window& w) { w.leave("MaskEdit2"); },  // leaving the last date searches
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.type("Edit1", QStringLiteral("ABRIL"));  // "Filtro"
     },
     {"BitBtn6", "BitBtn1"},
     [](const Window& w) {
         w.type("MaskEdit1", kNoDate);
         w.leave("MaskEdit2");
     },
     Reads::Run, Refusal::Clears},
    // operations
    {"TF_Relprodu", "the m² produced",
     {"1,50"}, {"2,50"},
     dates("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo), clicks("BitBtn2"),
     dates("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo), {"BitBtn19"},
     [](const Window& w) {
         w.type("MaskEdit1", kNoDate);
         w.leave("MaskEdit2");  // wakes "Processar"
         w.click("BitBtn2");
     }},
    {"TF_Produca", "the service order's service",
     {"SERVICO OS MARCO"}, {"SERVICO OS ABRIL"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("RadioButton3");  // all production
         w.tick("CheckBox3");     // "Serviços"
         w.tick("CheckBox4", false);
     },
     clicks("Button1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("RadioButton2");
         w.tick("CheckBox4");
     },
     {"Button2"}, refusedBy("MaskEdit1", clicks("Button1")), Reads::Run, Refusal::Keeps,
     kMarchFrom, kAprilFrom, true},
    {"TF_Producao", "the sold item not sent",
     {"PRODUTO MARCO"}, {"PRODUTO ABRIL"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("CheckBox1");  // raw material
         w.tick("CheckBox2", false);
         w.tick("RadioButton1");  // not sent
     },
     clicks("Button1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("CheckBox2");
         w.tick("RadioButton2");  // sent
     },
     {"Button2"}, refusedBy("MaskEdit1", clicks("Button1")), Reads::Run, Refusal::Keeps,
     kMarchFrom, kAprilFrom, true},
    {"TF_Impmed", "the measurement booked",
     {"MEDICAO MARCO"}, {"MEDICAO ABRIL"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("RadioButton1");  // not printed yet
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("RadioButton3");  // every booking, printed or not
     },
     {"BitBtn8"}, refusedBy("MaskEdit1", clicks("BitBtn1"))},
    {"TF_Impmedr", "the measurement booked",
     {"MEDICAO RUA MARCO"}, {"MEDICAO RUA ABRIL"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("RadioButton1");
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("RadioButton3");
     },
     {"BitBtn8"}, refusedBy("MaskEdit1", clicks("BitBtn1"))},
    {"frmRelResumoPCP", "the employee's postings",
     {"CORTE MARCO", "OPERADOR MARCO"}, {"CORTE ABRIL", "OPERADOR ABRIL"},
     [](const Window& w) {
         w.period("edtDataIni", "edtDataFim", kMarchFrom, kMarchTo);
         w.tick("chkFuncionario");
         w.row("gridFuncionario", 1);  // OPERADOR MARCO
     },
     clicks("btnPesquisar"),
     [](const Window& w) {
         w.period("edtDataIni", "edtDataFim", kAprilFrom, kAprilTo);
         w.row("gridFuncionario", 0);  // OPERADOR ABRIL
     },
     {"btnRelatorio"}, refusedBy("edtDataIni", clicks("btnPesquisar"))},
    {"TF_Vendas_rm", "the comparison of the order loaded",
     {"1.111,11"}, {},
     [](const Window& w) {
         auto& os = static_cast<operations::serviceorders::TF_Vendas_rm&>(w.form());
         os.loadDocument(40, false);
         if (QAction* a = os.item(QStringLiteral("Comparativo1")))
             a->trigger();
     },
     clicks("BitBtn9"),
     [](const Window& w) {
         static_cast<operations::serviceorders::TF_Vendas_rm&>(w.form()).loadDocument(41, false);
     },
     {"BitBtn23", "BitBtn25"}, nullptr, Reads::Cleared},
    {"TF_Vendas_rmd", "the comparison of the order loaded",
     {"1.111,11"}, {},
     [](const Window& w) {
         auto& os = static_cast<operations::serviceorders::TF_Vendas_rm&>(w.form());
         os.loadDocument(40, false);
         if (QAction* a = os.item(QStringLiteral("Comparativo1")))
             a->trigger();
     },
     clicks("BitBtn9"),
     [](const Window& w) {
         static_cast<operations::serviceorders::TF_Vendas_rm&>(w.form()).loadDocument(41, false);
     },
     {"BitBtn23", "BitBtn25"}, nullptr, Reads::Cleared},
    {"TF_Consped_rm", "the service orders listed",
     {"CLIENTE OS MARCO"}, {"CLIENTE OS ABRIL"},
     [](const Window& w) {
         w.tick("RadioButton3");  // "Data"
         w.tick("RadioButton8");  // "Concluidas"
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
     },
     [](const Window& w) { w.leave("MaskEdit2"); },
     // the status and "Data" choices search again when clicked: April is typed only
     dates("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo), {"RelaodeOS1"},
     [](const Window& w) {
         w.type("MaskEdit1", kNoDate);
         w.leave("MaskEdit2");
     },
     Reads::Run, Refusal::Clears, kMarchFrom, kAprilFrom, false, true, true,
     [](apptest::EveryWindow& walk, const apptest::EveryWindow::Check& check) {
         walk.openWith(
             QStringLiteral("TF_Consped_rm"),
             [&walk] {
                 operations::serviceorders::TF_Consped_rm search(&walk.mainWindow());
                 kit::ui::execModal(search);
             },
             check);
     }},
    // purchasing
    {"TF_Movestoque", "the product's card",
     {"11,50"}, {"22,50"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.row("DBGrid1", 1);  // PRODUTO MARCO (the list goes by description)
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.row("DBGrid1", 0);
     },
     {"BitBtn3"}, refusedBy("MaskEdit1", clicks("BitBtn1"))},
    {"TF_Movestoquel", "the stock's value at the date",
     {"1.150,00"}, {"Valor de Venda", "Estoque dos Produtos"},
     [](const Window& w) {
         w.type("MaskEdit2", kMarchTo);
         w.tick("CheckBox1");        // raw material
         w.tick("CheckBox4", false);
         w.tick("RadioButton1");     // at cost
     },
     clicks("BitBtn1"),
     [](const Window& w) {
         w.type("MaskEdit2", kAprilTo);
         w.tick("CheckBox4");     // resale too
         w.tick("RadioButton2");  // at the sale price
     },
     {"BitBtn3", "BitBtn4"}, refusedBy("MaskEdit2", clicks("BitBtn1")), Reads::Run, Refusal::Keeps, kMarchTo,
     kAprilTo},
    // finance
    {"TF_Chequepre", "the own cheque listed",
     {"PRE MARCO"}, {"PRE ABRIL"},
     dates("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo), [](const Window& w) { w.leave("MaskEdit2"); },
     dates("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo), {"BitBtn6"},
     [](const Window& w) {
         w.type("MaskEdit1", QString());
         w.leave("MaskEdit2");
     },
     Reads::Run, Refusal::Keeps, kMarchFrom, kAprilFrom, false, true, false},
    {"TF_Consch", "the cheque listed",
     {"CHEQUE MARCO"}, {"CHEQUE ABRIL"},
     [](const Window& w) {
         w.tick("RadioButton1");  // by the date
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
     },
     [](const Window& w) { w.leave("MaskEdit2"); },
     [](const Window& w) {
         w.tick("RadioButton5");  // by the due date: the dates go back to today, no search
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
     },
     {"BitBtn1"},
     [](const Window& w) {
         w.type("MaskEdit1", QString());
         w.leave("MaskEdit2");
     },
     Reads::Run, Refusal::Keeps, kMarchFrom, kAprilFrom, false, true, false},
    {"TF_Bpagar01", "the supplier's open title",
     {"FORNECEDOR MARCO"}, {"FORNECEDOR ABRIL"},
     dates("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo), [](const Window& w) { w.leave("MaskEdit2"); },
     dates("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo), {"BitBtn3"},
     [](const Window& w) {
         w.type("MaskEdit1", QString());
         w.leave("MaskEdit2");
     },
     Reads::Run, Refusal::Keeps, kMarchFrom, kAprilFrom, false, false, false},
    {"TF_Bpagar", "the supplier's open title",
     {"FORNECEDOR MARCO"}, {"FORNECEDOR ABRIL"},
     dates("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo), [](const Window& w) { w.leave("MaskEdit2"); },
     dates("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo), {"BitBtn3"},
     [](const Window& w) {
         w.type("MaskEdit1", QString());
         w.leave("MaskEdit2");
     },
     Reads::Run, Refusal::Keeps, kMarchFrom, kAprilFrom, false, false, false,
     [](apptest::EveryWindow& walk, const apptest::EveryWindow::Check& check) {
         walk.openWith(
             QStringLiteral("TF_Bpagar"),
             [&walk] {
                 finance::payables::TF_Bpagar settlement(&walk.mainWindow());
                 kit::ui::execModal(settlement);
             },
             check);
     }},
    {"TF_Extras", "the order's extra",
     {"EXTRA MARCO"}, {"EXTRA ABRIL"},
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kMarchFrom, kMarchTo);
         w.tick("RadioButton1");
     },
     clicks("BitBtn4"),
     [](const Window& w) {
         w.period("MaskEdit1", "MaskEdit2", kAprilFrom, kAprilTo);
         w.tick("RadioButton2");  // by order
     },
     {"cmdImprimir"}, refusedBy("MaskEdit1", clicks("BitBtn4")), Reads::Run, Refusal::Keeps,
     kMarchFrom, kAprilFrom, false, true},
    {"frmPagar", "the supplier's title",
     {"FORNECEDOR MARCO"}, {"FORNECEDOR ABRIL"},
     [](const Window& w) {
         w.period("edtDataIni", "edtDataFim", kMarchFrom, kMarchTo);
         w.choose("cmbTipoData", QStringLiteral("Vencimento"));
         w.tick("rbOrdemVencimento");
     },
     clicks("btnPesquisar"),
     [](const Window& w) {
         w.period("edtDataIni", "edtDataFim", kAprilFrom, kAprilTo);
         w.choose("cmbTipoData", QStringLiteral("Lançamento"));
         w.tick("rbOrdemFornecedor");
     },
     {"btnRelatorio"}, refusedBy("edtDataIni", clicks("btnPesquisar"))},
};
// clang-format on

// Rows whose windows belong to areas still at work: their faults are told,
// not failed, until the area's mend is in; then the row leaves this list.
const QSet<QString> kPending = {};

// The windows whose print runs its own figures when it is pressed, so a
// print and its title are of one selection by construction.
const char* const kRunAndPrintInOneAction[] = {
    "TF_Ctarec",    // "Imprimir" lists the receivables afresh for the boxes and titles them so
    "TF_Relctap",   // "Imprimir" lists the payables afresh
    "TF_Relan",     // "Imprimir" lists the journal afresh; "Ecxel" exports what was printed
    "TF_Proven",    // the products per client are read at the print
    "TF_Vendia",    // "&Imprimir" counts the products sold and prints them
    "TF_Extcon",    // the statements run and print in one action
    "TF_PCP_Rela",  // the production plan reports
    "TF_Mdireta1",  // the mailing list's labels and report read the list as it stands
    "TF_Excel",     // the spreadsheet's prices print as imported and calculated
};

// Windows with both buttons whose print names no selection a user could
// change between the two: a register, a document, the figures of the day.
const char* const kPrintNoSelection[] = {
    "TF_Clientes",      // "Pesquisa" finds a client; the print lists the register
    "TF_Funcionarios",  // the same for the employees
    "TF_Servico",       // the same for the services
    "TF_Patrimonio",    // the assets register
    "TF_Entrada",       // a purchase document, printed as stored
    "TF_Recibos",       // a receipt, reprinted as stored
    "TF_Vendas",        // the sales form's documents
    "TF_SitFinc",       // the client of the document it opened over
    "TF_Sitfin",
    "TF_Situacao",  // the session's period, not a box
    "TF_Movdia",    // its print and sheet carry no period
    "frmCompra",    // the hidden NF-e purchases list
    "frmReceber",   // its "Relatório" prints nothing
};

QString captionOf(const QAbstractButton& b)
{
    return b.text().remove(u'&').trimmed();
}

bool runs(const QString& c)
{
    for (const char* w : {"Processar", "Executar", "Pesquisar", "Calcular", "Pesquisa"})
        if (c.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool printsOrExports(const QString& c)
{
    for (const char* w : {"Imprimir", "Impressão", "Impressao"})
        if (c.startsWith(QString::fromUtf8(w), Qt::CaseInsensitive))
            return true;
    for (const char* w : {"Excel", "Exel", "Ecxel"})
        if (c.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    return c.compare(QStringLiteral("Relatório"), Qt::CaseInsensitive) == 0;
}

class RunAndPrintTest : public testsupport::DbTest {
protected:
    // Records in March and in April each window tells apart.
    void seedMarchAndApril()
    {
        exec(QStringLiteral("update PARAM set ANOI = 2023, ANOF = 2025"));
        const QDate march(2024, 3, 12);
        const QDate april(2024, 4, 12);
        for (int i : {1, 2}) {
            const bool m = i == 1;
            const QString month = m ? QStringLiteral("MARCO") : QStringLiteral("ABRIL");
            const QDate d = m ? march : april;
            const double value = m ? 1111.11 : 2222.22;
            insertRow(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", i},
                                                       {"NOME", QString(QStringLiteral("VENDEDOR ") + month)},
                                                       {"SETOR", QStringLiteral("1")},
                                                       {"DTADM", QDate(2020, 1, 1)}});
            insertRow(QStringLiteral("ARQUITETO"),
                      {{"CODIGO", i}, {"DESCRICAO", QString(QStringLiteral("ARQUITETO ") + month)}});
            insertRow(QStringLiteral("CLIENTES"), {{"CLI_NUMERO", i},
                                                   {"CLI_TIPO", 1},
                                                   {"CLI_DATA_CADASTRO", QDate(2020, 1, 1)},
                                                   {"CLI_NOME", QString(QStringLiteral("CLIENTE ") + month)},
                                                   {"CLI_CPF", QString()}});
            insertRow(QStringLiteral("GRUPOS"),
                      {{"CODIGO", i}, {"DESCRICAO", QString(QStringLiteral("GRUPO ") + month)}});
            insertRow(QStringLiteral("PRODUTOS"), {{"CODIGO", 900 + i},
                                                   {"DESCRICAO", QString(QStringLiteral("PRODUTO ") + month)},
                                                   {"GRUPO", QString(QStringLiteral("GRUPO ") + month)},
                                                   {"ORIGEM", QStringLiteral("1")},
                                                   {"LINHA", QString::number(i)},
                                                   {"UN", QString::fromLatin1(m ? "M2" : "UN")},
                                                   {"CUSTO", 100 * i}});
            insertRow(QStringLiteral("SERVICO"), {{"CODIGO", i},
                                                  {"DESCRICAO", QString(QStringLiteral("SERVICO ") + month)},
                                                  {"CHAVE", QStringLiteral("X")}});
            const int order = 9000 + 100 * i + 1;
            for (const char* tipo : {"2", "1"}) {
                if (m && QLatin1String(tipo) == QLatin1String("1"))
                    continue;  // a budget in April only
                insertRow(QStringLiteral("MOVIMENTO"),
                          {{"CODIGO", QLatin1String(tipo) == QLatin1String("2") ? order : order + 1},
                           {"TIPO", QString::fromLatin1(tipo)},
                           {"DATA", d},
                           {"CODCLI", QString::number(i)},
                           {"NOMCLI", QString(QStringLiteral("CLIENTE ") + month)},
                           {"VENDEDOR", QString(QStringLiteral("VENDEDOR ") + month)},
                           {"ARQUITETO", QString(QStringLiteral("ARQUITETO ") + month)},
                           {"VALOR", value},
                           {"DESCONTO", 0},
                           {"MAODEOBRA", 0},
                           {"COMISSAO_ARQ", value / 100},
                           {"IND_COMARQ", 1},
                           {"COLOCADOR", QString(QStringLiteral("MODALIDADE ") + month)}});
            }
            insertRow(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", order * 10},
                                                     {"N_VENDAS", order},
                                                     {"TIPO", QStringLiteral("2")},
                                                     {"DATA", d},
                                                     {"CODCLI", QString::number(i)},
                                                     {"VENDEDOR", QString(QStringLiteral("VENDEDOR ") + month)},
                                                     {"COD_PRODUTO", QString::number(900 + i)},
                                                     {"DESCRICAO", QString(QStringLiteral("PRODUTO ") + month)},
                                                     {"GRUPO", QString(QStringLiteral("GRUPO ") + month)},
                                                     {"QTDE", 2 + i},
                                                     {"QTDE_M2", m ? 3.0 : 0.0},
                                                     {"TOTAL_VISTA", value},
                                                     {"AMBIENTE", QStringLiteral("SALA")},
                                                     {"TIPO_ITEM", QString::fromLatin1(m ? "1" : "2")},
                                                     {"ITEM_SERV", i},
                                                     {"UM", QString::fromLatin1(m ? "M2" : "UN")}});
            for (const char* table : {"COMISSOES", "COMIARQ"})
                insertRow(QLatin1String(table), {{"CODIGO", i},
                                                 {"TIPO", QStringLiteral("1")},
                                                 {"DATA", d},
                                                 {"DATA_PGTO", d.addDays(5)},
                                                 {"CODVEN", QString::number(i)},
                                                 {"C_VENDA", order},
                                                 {"NOMCLI", QString(QStringLiteral("CLIENTE ") + month)},
                                                 {"COMISSAO_ARQ", value / 100}});
            insertRow(QStringLiteral("CHAPA"), {{"CODIGO", i},
                                                {"NUMERO", QString(QStringLiteral("CHAPA ") + month)},
                                                {"DESCRICAO", QString(QStringLiteral("CHAPA ") + month)},
                                                {"DATA", QDateTime(d, QTime(10, 0))},
                                                {"NLOTE", 6 + i},
                                                {"STATUS", QStringLiteral("2")},
                                                {"VL_CUSTO", value / 2},
                                                {"VL_VENDA", value}});
            insertRow(QStringLiteral("LANCRE"), {{"CODIGO", i}, {"DTLAN", d}, {"CREDI", value}});
            insertRow(QStringLiteral("LANDEB"), {{"CODIGO", i}, {"DTLAN", d}, {"DEBIT", value / 10}});
            // stock: an entry of the raw material each month
            insertRow(QStringLiteral("MOVESTOQUE"), {{"CODIGO", i},
                                                     {"DATA", d},
                                                     {"CODPRO", 901},
                                                     {"QTDE", m ? 11.5 : 22.5},
                                                     {"QTDE_F", m ? 11.5 : 22.5},
                                                     {"IE", QStringLiteral("E")}});
            // finance: an extra, a payable, an own and a client's cheque
            insertRow(QStringLiteral("EXTRA"), {{"CODIGO", i},
                                                {"PEDIDO", order},
                                                {"DESCRI", QString(QStringLiteral("EXTRA ") + month)},
                                                {"DATA", d},
                                                {"VLR_PEDIDO", value},
                                                {"VLR_EXECUC", value},
                                                {"VLR_DIFERE", 0},
                                                {"VLR_FINANC", value},
                                                {"VLR_EXTRA", 0},
                                                {"VLR_ABONO", 0},
                                                {"STATUS", QStringLiteral("Provisório")}});
            insertRow(QStringLiteral("CONTASP"), {{"CODIGO", 8000 + i},
                                                  {"CONTA", QStringLiteral(" ")},
                                                  {"CODFOR", QStringLiteral("10")},
                                                  {"NOMFOR", QString(QStringLiteral("FORNECEDOR ") + month)},
                                                  {"TITUL", QString(QStringLiteral("FORNECEDOR ") + month)},
                                                  {"DEBIT", value},
                                                  {"CREDI", 0},
                                                  {"DTLAN", d},
                                                  {"HIST", QStringLiteral("ALUGUEL")},
                                                  {"HIST1", QStringLiteral("ALUGUEL")},
                                                  {"PLCON", QStringLiteral("5010")},
                                                  {"NUMD", QStringLiteral("NF1")},
                                                  {"PRED", d},
                                                  {"PC", QStringLiteral("0")},
                                                  {"PARC", QStringLiteral("1/1")}});
            insertRow(QStringLiteral("PRED"), {{"CODIGO", i},
                                               {"BANCO", QStringLiteral("001")},
                                               {"CONTA", QStringLiteral("CX")},
                                               {"EMITENTE", QString(QStringLiteral("PRE ") + month)},
                                               {"DESTINO", QString(QStringLiteral("PRE ") + month)},
                                               {"DATA", d},
                                               {"DTVEN", d},
                                               {"VALOR", value},
                                               {"DOCUMENTO", QString::number(i)},
                                               {"BAIXA", QStringLiteral("0")}});
            insertRow(QStringLiteral("CHEQUES"), {{"CODIGO", i},
                                                  {"CLIENTE", i},
                                                  {"EMITENTE", QString(QStringLiteral("CHEQUE ") + month)},
                                                  {"BANCO", QStringLiteral("001")},
                                                  {"DOCUMENTO", QString::number(i)},
                                                  {"DATA", d},
                                                  {"DTVEN", d.addDays(5)},
                                                  {"VALOR", value}});
            // operations: a service order concluded, its service, production
            // postings of an employee, measurement bookings
            insertRow(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", 2 + i},
                                                       {"NOME", QString(QStringLiteral("OPERADOR ") + month)},
                                                       {"SETOR", QStringLiteral("2")},
                                                       {"DTADM", QDate(2020, 1, 1)}});
            const int os = 39 + i;
            insertRow(QStringLiteral("MOVENTREGA"), {{"CODIGO", os},
                                                     {"TIPO", QStringLiteral("1")},
                                                     {"N_VENDA", order},
                                                     {"SEQUENCIA", 1},
                                                     {"ORC_ORIGEM", QStringLiteral("%1/1").arg(order)},
                                                     {"CODCLI", QString::number(i)},
                                                     {"NOMCLI", QString(QStringLiteral("CLIENTE OS ") + month)},
                                                     {"VENDEDOR", QString(QStringLiteral("VENDEDOR ") + month)},
                                                     {"DATA", QDateTime(d, QTime(8, 0))},
                                                     {"DT_CONCLUSAO", QDateTime(d.addDays(2), QTime(9, 0))}});
            insertRow(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 400 + i},
                                                      {"N_VENDAS", os},
                                                      {"TIPO", QStringLiteral("1")},
                                                      {"TIPO_ITEM", QStringLiteral("3")},
                                                      {"COD_PRODUTO", QString::number(900 + i)},
                                                      {"DESCRICAO", QString(QStringLiteral("SERVICO OS ") + month)},
                                                      {"QTDE", 2},
                                                      {"QTDE_M2", 2},
                                                      {"UM", QStringLiteral("M2")},
                                                      {"AMBIENTE", QStringLiteral("SALA")},
                                                      {"COD_ITEM", order * 10},
                                                      {"ITEM_SERV", i},
                                                      {"TOTAL_VISTA", value},
                                                      {"DATA", QDateTime(d, QTime(9, 0))}});
            insertRow(QStringLiteral("MOVIPRO"), {{"CODIGO", i},
                                                  {"N_VENDA", order},
                                                  {"SEQUENCIA", i},
                                                  {"FINAL", QStringLiteral("1")},
                                                  {"DATA_PRODUCAO", QDateTime(d, QTime(15, 0))}});
            insertRow(QStringLiteral("MOVIPRO1"), {{"CODIGO", i},
                                                   {"N_VENDA", i},
                                                   {"COD_PRODUTO", 900 + i},
                                                   {"DESCRICAO", QString(QStringLiteral("PRODUCAO ") + month)},
                                                   {"JUNTA", QStringLiteral("1")},
                                                   {"QTDE", 2},
                                                   {"M2_LANC", m ? 1.5 : 2.5}});
            insertRow(QStringLiteral("PCP_MOV"), {{"CODIGO", i},
                                                  {"OP", i},
                                                  {"DATA", d},
                                                  {"SERVICO", i},
                                                  {"DSERVICO", QString(QStringLiteral("CORTE ") + month)},
                                                  {"QTDE_CERRA", 1},
                                                  {"QTDE_ACABA", 1},
                                                  {"VALOR", value},
                                                  {"CODEXEC", 2 + i}});
            for (const char* table : {"ORDMED", "ORDMEDR"})
                insertRow(QLatin1String(table), {{"CODIGO", i},
                                                 {"DTMARC", QDateTime(d, QTime(0, 0))},
                                                 {"CODMED", 2 + i},
                                                 {"CODVEN", i},
                                                 {"NOMCLI", QString(QLatin1String(table) == QLatin1String("ORDMED")
                                                                        ? QStringLiteral("MEDICAO ") + month
                                                                        : QStringLiteral("MEDICAO RUA ") + month)}});
            insertRow(QStringLiteral("ARQLOG"), {{"CODIGO", 90 + i},
                                                 {"DATA", d},
                                                 {"TEXTO", QString(QStringLiteral("LOG ") + month)},
                                                 {"CODUSU", 90 + i},
                                                 {"USUARIO", QString(QStringLiteral("USUARIO ") + month)}});
        }
    }
};

// One output checked against what the leg expects.
struct Expect {
    QStringList present;  // each must be there
    QStringList absent;   // none may be there
    bool mayRefuse = true;
};

void check(const Row& row, const QString& leg, const char* button, const Output& out, const Expect& e,
           QStringList& faults)
{
    const QString where = QLatin1String(row.form) + QStringLiteral(" · ") + leg + QStringLiteral(" · ") +
                          QLatin1String(button) + QStringLiteral(": ");
    if (!out.made) {
        if (!e.mayRefuse)
            faults << where + QStringLiteral("nothing printed");
        return;
    }
    const QString all = out.joined();
    for (const QString& p : e.present)
        if (!all.contains(p))
            faults << where + QStringLiteral("lacks \"") + p + u'"';
    for (const QString& a : e.absent)
        if (all.contains(a))
            faults << where + QStringLiteral("holds \"") + a + u'"';
}

// The legs of one row, on the window shown.
void walkRow(const Row& row, apptest::EveryWindow& walk, QDialog& form, QStringList& faults)
{
    const Window w(form, faults);
    const QString name = QLatin1String(row.form);
    const bool typed = row.reads == Reads::Typed;
    const QStringList names{row.marchName, row.aprilName};
    // Before any run: April typed. No period named, nothing of the boxes
    // (a print that reads the boxes shows April; a list shown at opening
    // or lines stored by an earlier run may print, under no period).
    row.typeApril(w);
    for (const char* b : row.outputs) {
        Expect e;
        if (typed)
            e.absent = row.march + QStringList{row.marchName};
        else if (row.listsAtOpening)
            e.absent = names;
        else
            e.absent = row.april + names;
        check(row, QStringLiteral("before any run"), b, w.press(b), e, faults);
    }
    // Run for March; April typed and every choice that shapes the figures
    // changed.
    row.typeMarch(w);
    row.run(w);
    walk.takeAsked();
    row.typeApril(w);
    for (const char* b : row.outputs) {
        Expect e;
        switch (row.reads) {
        case Reads::Run:
            e = {{row.march.value(0)}, row.april + QStringList{row.aprilName}, false};
            if (b == row.outputs.front())  // the print's title names the month of its figures
                e.present << row.marchName;
            break;
        case Reads::Typed:
            e = {row.april, row.march + QStringList{row.marchName}, false};
            if (b == row.outputs.front())
                e.present << row.aprilName;
            break;
        case Reads::Cleared: e = {{}, row.march, true}; break;
        }
        const Output first = w.press(b);
        if (qEnvironmentVariable("RUNPRINT_DUMP") == name)
            std::cout << name.toStdString() << ' ' << b << ":\n" << first.joined().toStdString() << '\n';
        check(row, QStringLiteral("after March's run, April typed"), b, first, e, faults);
        const Output second = w.press(b);
        if (row.oncePerRun ? second.made : steady(second.texts) != steady(first.texts))
            faults << name + QStringLiteral(" · a second ") + QLatin1String(b) +
                          (row.oncePerRun ? QStringLiteral(" printed again")
                                          : QStringLiteral(" differs from the first"));
    }
    // A refused run: nothing of another selection to print.
    if (!row.refuse)
        return;
    walk.takeAsked();
    row.refuse(w);
    if (row.refusalSays && walk.takeAsked().isEmpty())
        faults << name + QStringLiteral(" · the refused run said nothing");
    for (const char* b : row.outputs) {
        Expect e{{}, row.april + QStringList{row.aprilName}};
        if (typed || row.refusal == Refusal::Clears)
            e.absent += row.march;
        check(row, QStringLiteral("after a refused run"), b, w.press(b), e, faults);
    }
}

TEST_F(RunAndPrintTest, EachWindowPrintsWhatItsRunHolds)
{
    seedMarchAndApril();
    apptest::EveryWindow walk(db());
    const QStringList registered = walk.names();
    const QSet<QString> names(registered.cbegin(), registered.cend());
    for (const Row& row : kRows) {
        const QString name = QLatin1String(row.form);
        QStringList faults;
        bool shown = false;
        const apptest::EveryWindow::Check legs = [&](const QString&, QDialog& form) {
            shown = true;
            walkRow(row, walk, form, faults);
        };
        if (row.open)
            row.open(walk, legs);
        else if (names.contains(name))
            walk.open(name, legs);
        if (!shown)
            faults << name + QStringLiteral(" did not open");
        if (kPending.contains(name)) {
            std::cout << (faults.isEmpty() ? "pending row now passes: " : "pending: ") << row.form << '\n';
            for (const QString& f : faults)
                std::cout << "  " << f.toStdString() << '\n';
            continue;
        }
        EXPECT_TRUE(faults.isEmpty()) << row.mark << ":\n" << faults.join(u'\n').toStdString();
    }
}

TEST_F(RunAndPrintTest, EveryWindowThatRunsAndPrintsIsPlaced)
{
    QSet<QString> placed;
    QSet<QString> fromTheMenu;  // the names a menu item opens the window by
    for (const Row& row : kRows) {
        placed << QLatin1String(row.form);
        if (!row.open)
            fromTheMenu << QLatin1String(row.form);
    }
    for (const char* f : kRunAndPrintInOneAction)
        fromTheMenu << QLatin1String(f);
    for (const char* f : kPrintNoSelection)
        fromTheMenu << QLatin1String(f);
    placed += fromTheMenu;
    QStringList unplaced;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        bool run = false;
        bool print = false;
        for (const QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
                continue;
            run = run || runs(captionOf(*b));
            print = print || printsOrExports(captionOf(*b));
        }
        if (run && print && !placed.contains(name) && !placed.contains(kit::ui::formName(form)))
            unplaced << name;
    });
    EXPECT_TRUE(unplaced.isEmpty()) << "runs and prints, and is neither a row of the walk nor in its lists: "
                                    << unplaced.join(QStringLiteral(", ")).toStdString();
    // every name placed is a window the walk met
    for (const QString& n : fromTheMenu)
        EXPECT_TRUE(walk.walked().contains(n)) << n.toStdString() << " is placed and no window has that name";
}

}  // namespace
}  // namespace runprint
