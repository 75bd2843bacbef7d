// What belongs to a document ends with it. The walk opens each document
// window (the sales form, both service-order editors and the romaneio) on A,
// opens every panel it has, ticks every tick, and then leaves A each way the
// window has ("Novo", a load of B, "Cancelar", "Gravar"):
//
// - each panel registered with the window's document scope is closed, or
//   (a listing of the document's stored rows) shows the document now on
//   screen; each tick is unticked, each print choice registered as kept
//   stays ticked;
// - a panel of the window hidden when A was loaded and not registered (nor
//   named below as not the document's) that stays open fails the walk;
// - while the document on screen is not the stored one, each command that
//   writes into the stored document refuses, in its words.
//
// A "Gravar" the save refuses changes nothing of this: the panels stay.
#include "EveryWindow.h"
#include "support/DbFixture.h"
#include "support/RuledUi.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DocumentScope.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "sales/form/SalesState.h"
#include "sales/form/U_Vendas.h"
#include "sales/save/VendasSave.h"
#include "sales/tools/MajorationTool.h"
#include "sales/tools/PlanRedo.h"
#include "sales/tools/VendasPriceTools.h"
#include "sales/tools/VendasSiteTools.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

namespace {

using kit::ui::DocumentScope;
using operations::serviceorders::TF_Vendas_and;
using operations::serviceorders::TF_Vendas_rm;
using sales::TF_Vendas;

const char* const kDocuments[] = {
    "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
    "values (101, 1, '2026-01-10', 'ANA', '111.444.777-35')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (101, 'JOAO', '2020-03-02', '1', '2')",
    // two budgets of the sales form
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR) "
    "values (50, '1', '2026-01-10', '101', 'ANA', 'JOAO')",
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR) "
    "values (51, '1', '2026-01-11', '101', 'ANA', 'JOAO')",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values (101, 'CUBA', '2', 'UN', '1', 100)",
    // two service orders of two items each
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (60, '1', 900, 1, '900/1', '101', 'ANA', 'JOAO', '2026-01-10', 'CASA')",
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (61, '1', 901, 1, '901/1', '101', 'ANA', 'JOAO', '2026-01-11', 'PRAIA')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (601, 60, '1', '1', 1, 'BANCADA', '101', 'COZINHA', 1601, 1, 100, "
    "100, 'M2')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (611, 61, '1', '1', 2, 'SOLEIRA', '101', 'SALA', 1611, 1, 50, "
    "100, 'M2')",
};

// An ending no save can refuse.
bool endsWhole(QDialog&)
{
    return false;
}

// One way of leaving the document on screen.
struct Ending {
    const char* name;
    std::function<void(QDialog&)> run;
    // Whether the window still holds the document in an edit afterwards (a
    // save refused): then nothing may have ended.
    std::function<bool(QDialog&)> refused = endsWhole;
    // The header boxes left as a fresh window shows them (empty), or what
    // still shows otherwise.
    std::function<QStringList(QDialog&)> header = nullptr;
};

// A command that writes into the stored document, with its refusal when the
// document on screen is not the stored one.
struct StoredWrite {
    const char* name;
    std::function<void(QDialog&)> run;
    // Its words; none: it writes nothing, the stored documents stay as they are.
    QString refusal;
};

struct Window {
    const char* name;
    std::function<void(QDialog&, int)> load;
    int a, b;
    std::vector<Ending> endings;
    std::vector<StoredWrite> writes;
    // Whether each check box of the window is the document's tick or a print
    // choice kept (the walk ticks the others and fails on any left ticked).
    bool everyTickRegistered = false;
    // Whether the window has panels of the document (the romaneio has none).
    bool hasPanels = true;
};

// Frames of the windows hidden at a load and opened by no command about the
// document on screen, with why they are none of its own.
struct NotTheDocuments {
    const char* window;
    const char* panel;
    const char* why;
};
const NotTheDocuments kNotTheDocuments[] = {
    {"TF_Vendas", "Panel10", "the save's own progress, hidden by the save however it ends"},
};

TF_Vendas& sales(QDialog& f)
{
    return static_cast<TF_Vendas&>(f);
}
TF_Vendas_rm& os(QDialog& f)
{
    return static_cast<TF_Vendas_rm&>(f);
}
TF_Vendas_and& romaneio(QDialog& f)
{
    return static_cast<TF_Vendas_and&>(f);
}

bool salesInEdit(QDialog&)
{
    return !sales::U_Vendas.VendaModo.isEmpty();
}

const std::vector<StoredWrite> kSalesWrites = {
    {"Gerar/Consultar Endereço de Cobrança: Con&firma",
     [](QDialog& f) {
         sales::siteToolsOf(sales(f))->GerarEndereodeCobrana1Click();
         // the billing client picked ("? End.Cliente:")
         sales(f).findChild<QLabel*>(QStringLiteral("Label78"))->setText(QStringLiteral("101"));
         sales::siteToolsOf(sales(f))->BitBtn27Click();
     },
     sales::kSemDocumentoGravado},
    {"Informar Indice de Desconto em Ordem de Produção",
     [](QDialog& f) { sales::priceToolsOf(sales(f))->InformarIndicedeDescontoemOrdemdeProduo1Click(); },
     sales::kSemDocumentoGravado},
    {"Majorar Orçamento: Executar", [](QDialog& f) { sales::priceToolsOf(sales(f))->BitBtn33Click(); },
     sales::kNaoEstaEmEdicaoMj},
};

// What the service-order editors write into a stored order and what
// comes of it (the order, its items, the sale, production, the comparison).
const char* const kOsStoredTables[] = {"MOVENTREGA", "MOVENTREGA1", "MOVIMENTO", "MOVIMENTO1", "MOVIPRO",
                                       "MOVIPRO1",   "MOVIENTR",    "PCP",       "PCP1",       "EXTRA"};

const std::vector<StoredWrite> kOsWrites = {
    {"Conferido", [](QDialog& f) { os(f).BitBtn20Click(); }, {}},
    {"Autorizado", [](QDialog& f) { os(f).BitBtn21Click(); }, {}},
    {"Retornar Conferida", [](QDialog& f) { os(f).RetornarConferida(); }, {}},
    {"Retornar Autorizada", [](QDialog& f) { os(f).RetornarAutorizada(); }, {}},
    {"the forecast's Alterar", [](QDialog& f) { os(f).BitBtn17Click(); }, {}},
    {"the forecast's OK", [](QDialog& f) { os(f).BitBtn16Click(); }, {}},
    {"the delivery panel's OK", [](QDialog& f) { os(f).BitBtn14Click(); }, {}},
    {"Marcar Todos", [](QDialog& f) { os(f).BitBtn26Click(); }, {}},
    {"Corrigir", [](QDialog& f) { os(f).Button4Click(); }, {}},
    {"the tombstone text stored", [](QDialog& f) { os(f).Button1Click(); }, {}},
    {"the tombstone text emptied", [](QDialog& f) { os(f).Button3Click(); }, {}},
    {"Gerar - P C P", [](QDialog& f) { os(f).Gerar1Click(); }, {}},
    {"Gerar Ordem de Entrega", [](QDialog& f) { os(f).GerarOrdemdeEntrega1Click(); }, {}},
    {"Gerar Ordem de Instalação", [](QDialog& f) { os(f).GerarOrdemdeInstalao1Click(); }, {}},
    {"the comparison's Salvar", [](QDialog& f) { os(f).Button5Click(); }, {}},
};

// What the user types over the header during "Alterar", none of it stored.
const QString kTypedName = QStringLiteral("JOSE NOVO");
const QString kTypedNotes = QStringLiteral("OBSERVACAO DIGITADA");

// The boxes among `boxes` (by name) that do not show what a fresh window
// shows: empty.
QStringList notEmpty(QDialog& f, std::initializer_list<const char*> boxes)
{
    QStringList out;
    for (const char* name : boxes) {
        QWidget* w = f.findChild<QWidget*>(QLatin1String(name));
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            text = m->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            text = t->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = c->currentText();
        if (!text.trimmed().isEmpty())
            out << QLatin1String(name) + QStringLiteral(" shows \"") + text + u'"';
    }
    return out;
}

// The client's name and the notes typed over the header, then every item
// of the list excluded, one by one, as the user deletes them.
void typedAndEveryItemExcluded(QDialog& f, kit::db::DataSet& items, const std::function<void()>& exclude)
{
    if (auto* name = f.findChild<QLineEdit*>(QStringLiteral("Edit2")))
        name->setText(kTypedName);
    if (auto* notes = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo2")))
        notes->setPlainText(kTypedNotes);
    for (int left = 10; left > 0 && items.isActive() && !items.isEmpty(); --left) {
        items.first();
        exclude();
    }
}

std::vector<Ending> osEndings()
{
    return {
        {"a load of B", [](QDialog& f) { os(f).loadDocument(61, false); }},
        {"a refused load", [](QDialog& f) { os(f).loadDocument(std::nullopt, false); }},
        {"Cancelar",
         [](QDialog& f) {
             os(f).BitBtn4Click();
             os(f).BitBtn7Click();
         }},
        {"Gravar",
         [](QDialog& f) {
             os(f).BitBtn4Click();
             os(f).BitBtn2Click();
         },
         [](QDialog& f) { return os(f).state.OSModo == QLatin1String("2"); }},
        // the stored O.S. keeps its items: the editor ends it as any
        // "Cancelar" does, and nothing typed stays on screen
        {"Cancelar after every item excluded",
         [](QDialog& f) {
             os(f).BitBtn4Click();
             typedAndEveryItemExcluded(f, os(f).tMovitemp, [&f] { os(f).cmdExcluirClick(); });
             os(f).BitBtn7Click();
         },
         endsWhole,
         [](QDialog& f) {
             return notEmpty(f, {"Edit1", "Edit2", "Edit5", "Memo2"});
         }},
    };
}

const std::vector<Window> kWindows = {
    {"TF_Vendas",
     [](QDialog& f, int code) {
         // the consultation's copy of A's item in the user's scratch rows
         kit::db::Transaction tr(sales(f).database());
         kit::db::Query(tr, QStringLiteral("update or insert into X_MOVITEMP (COD1, COD2, USUARIO, AMBIENTE, LINHA, "
                                           "COD_PRODUTO, DESCRICAO, QTDE, PRECO_UNIT, TOTAL_VISTA) values (9001, "
                                           "9001, 1, 'COZINHA', '2', '101', 'CUBA', 1, 100, 100) matching (COD1)"))
             .exec();
         tr.commit();
         sales(f).openHeader(code);
         sales(f).documentLoaded();
     },
     50,
     51,
     {
         {"Novo", [](QDialog& f) { sales(f).BitBtn1Click(); }},
         {"a load of B",
          [](QDialog& f) {
              sales(f).openHeader(51);
              sales(f).documentLoaded();
          }},
         {"Cancelar", [](QDialog& f) { sales(f).BitBtn7Click(); }},
         {"Gravar",
          [](QDialog& f) {
              sales(f).BitBtn4Click();
              sales::save::BitBtn2Click(sales(f));
          },
          salesInEdit},
     },
     kSalesWrites},
    // "Novo" is no command of the service-order editors: a new order is made
    // from the sales form or prepared from the O.S. loaded.
    {"TF_Vendas_rm", [](QDialog& f, int code) { os(f).loadDocument(code, false); }, 60, 61, osEndings(), kOsWrites,
     true},
    {"TF_Vendas_rmd", [](QDialog& f, int code) { os(f).loadDocument(code, false); }, 60, 61, osEndings(), kOsWrites,
     true},
    {"TF_Vendas_and",
     [](QDialog& f, int code) { romaneio(f).loadRomaneio(code); },
     60,
     61,
     {
         {"a load of B", [](QDialog& f) { romaneio(f).loadRomaneio(61); }},
         {"a refused load", [](QDialog& f) { romaneio(f).loadRomaneio(std::nullopt); }, endsWhole,
          [](QDialog& f) {
              return notEmpty(f, {"Edit1", "Edit2", "Edit5", "DBLookupComboBox1", "DBLookupComboBox2"});
          }},
         {"&Cancelar",
          [](QDialog& f) {
              romaneio(f).BitBtn4Click();
              romaneio(f).BitBtn7Click();
          }},
         // the stored romaneio keeps its items: the editor ends it as any
         // "&Cancelar" does, and nothing typed stays on screen
         {"&Cancelar after every item excluded",
          [](QDialog& f) {
              romaneio(f).BitBtn4Click();
              typedAndEveryItemExcluded(f, romaneio(f).tMovitemp, [&f] { romaneio(f).cmdExcluirClick(); });
              romaneio(f).BitBtn7Click();
          },
          endsWhole,
          [](QDialog& f) {
              return notEmpty(f, {"Edit1", "Edit2", "Edit5"});
          }},
         {"&Gravar",
          [](QDialog& f) {
              romaneio(f).BitBtn4Click();
              romaneio(f).BitBtn2Click();
          },
          [](QDialog& f) { return romaneio(f).altering(); }},
     },
     {{"&Gravar", [](QDialog& f) { romaneio(f).BitBtn2Click(); }, {}}},
     true,
     false},
};

class DocumentsWalk {
public:
    explicit DocumentsWalk(kit::db::Database& db) : db_(db) {}

    void check(const Window& w, QDialog& form)
    {
        DocumentScope* scope = DocumentScope::of(&form);
        if (!scope) {
            fault(w.name, QStringLiteral("has no document scope"));
            return;
        }
        if (w.hasPanels && scope->panels().isEmpty() && scope->listings().isEmpty())
            fault(w.name, QStringLiteral("registers no panel with its document scope"));
        for (const Ending& e : w.endings) {
            const QString road = QString::fromLatin1(w.name) + QStringLiteral(", ") + QLatin1String(e.name);
            testsupport::ScriptedPromptsGuard prompts;
            testsupport::ScriptedModalsGuard forms;
            prompts->answerOthersBy(testsupport::sayYes);
            forms->openOthersBy(testsupport::Pickers{});
            w.load(form, w.a);
            const QList<QPointer<QWidget>> others = openEverything(w, form, *scope);
            e.run(form);
            if (qEnvironmentVariableIsSet("DOCUMENTS_WALK_TRACE"))
                for (const kit::ui::PromptRecord& r : prompts->shown())
                    std::cout << road.toStdString() << " asked: " << r.text.toStdString() << std::endl;
            if (e.refused(form)) {
                for (QWidget* p : scope->panels())
                    if (!p->isVisible())
                        fault(road, p->objectName() + QStringLiteral(" closed by a refused save"));
                endEdit(w, form);
                closeAll(others);
                continue;
            }
            if (e.header)
                for (const QString& shown : e.header(form))
                    fault(road, shown + QStringLiteral(", where a fresh window shows it empty"));
            for (QWidget* p : scope->panels())
                if (p->isVisible())
                    fault(road, p->objectName() + QStringLiteral(" stays open over the next document"));
            for (QWidget* p : scope->listings())
                if (p->isVisible() && !scope->storedShown())
                    fault(road, p->objectName() + QStringLiteral(" lists rows with no stored document on screen"));
            for (QAbstractButton* b : scope->ticks())
                if (b->isChecked())
                    fault(road, b->objectName() + QStringLiteral(" stays ticked over the next document"));
            for (QAbstractButton* b : scope->keptChoices())
                if (!b->isChecked())
                    fault(road, b->objectName() + QStringLiteral(", a print choice kept, was unticked"));
            for (const QPointer<QCheckBox>& b : unregisteredTicks_)
                if (b && b->isChecked())
                    fault(road, b->objectName() + QStringLiteral(" stays ticked over the next document and is neither "
                                                                 "its tick nor a print choice kept"));
            for (const QPointer<QWidget>& p : others)
                if (p && p->isVisible())
                    fault(road, p->objectName() +
                                    QStringLiteral(" stays open over the next document and is not in its scope"));
            closeAll(others);
            if (scope->storedShown())
                continue;
            for (const StoredWrite& write : w.writes) {
                const qsizetype before = prompts->shown().size();
                const QStringList storedBefore = storedRows();
                write.run(form);
                if (write.refusal.isEmpty()) {
                    if (storedRows() != storedBefore)
                        fault(road, QLatin1String(write.name) +
                                        QStringLiteral(" writes into a stored document with none on screen"));
                    continue;
                }
                bool refused = false;
                for (qsizetype i = before; i < prompts->shown().size(); ++i)
                    refused = refused || prompts->shown().at(i).text == write.refusal;
                if (!refused)
                    fault(road, QLatin1String(write.name) +
                                    QStringLiteral(" does not refuse with no stored document on screen"));
            }
            endEdit(w, form);
        }
    }

    QStringList faults;

private:
    // Every panel registered shown and every tick ticked; the frames hidden
    // at the load that are none of the scope's are opened too (returned).
    QList<QPointer<QWidget>> openEverything(const Window& w, QDialog& form, const DocumentScope& scope)
    {
        QList<QPointer<QWidget>> others;
        unregisteredTicks_.clear();
        if (w.everyTickRegistered)
            for (QCheckBox* b : form.findChildren<QCheckBox*>())
                if (!b->objectName().isEmpty() && !scope.holds(b))
                    unregisteredTicks_ << b;
        for (QFrame* f : form.findChildren<QFrame*>()) {
            if (f->isVisible() || qobject_cast<QLabel*>(f) || f->objectName().isEmpty() || scope.holds(f) ||
                !f->parentWidget() || !f->parentWidget()->isVisible() || isNotTheDocuments(w, f) ||
                !f->objectName().startsWith(QLatin1String("Panel")))
                continue;
            others << f;
        }
        for (QWidget* p : scope.panels())
            p->show();
        for (QWidget* p : scope.listings())
            p->show();
        for (const QPointer<QWidget>& p : others)
            p->show();
        for (QAbstractButton* b : scope.ticks())
            b->setChecked(true);
        for (QAbstractButton* b : scope.keptChoices())
            b->setChecked(true);
        for (const QPointer<QCheckBox>& b : unregisteredTicks_)
            b->setChecked(true);
        return others;
    }

    static void closeAll(const QList<QPointer<QWidget>>& others)
    {
        for (const QPointer<QWidget>& p : others)
            if (p)
                p->hide();
    }

    static bool isNotTheDocuments(const Window& w, const QWidget* f)
    {
        for (const NotTheDocuments& n : kNotTheDocuments)
            if (QLatin1String(n.window) == QLatin1String(w.name) && f->objectName() == QLatin1String(n.panel))
                return true;
        return false;
    }

    // Leaves the window with no document in edit, for the next road.
    static void endEdit(const Window& w, QDialog& form)
    {
        if (QLatin1String(w.name) == QLatin1String("TF_Vendas")) {
            if (!sales::U_Vendas.VendaModo.isEmpty())
                sales(form).BitBtn7Click();
        } else if (QLatin1String(w.name) == QLatin1String("TF_Vendas_and")) {
            if (romaneio(form).altering())
                romaneio(form).BitBtn7Click();
        } else if (!os(form).state.OSModo.isEmpty()) {
            os(form).BitBtn7Click();
        }
    }

    void fault(const QString& where, const QString& what) { faults << where + QStringLiteral(": ") + what; }

    // Every stored row a command about the service order may write, as text.
    QStringList storedRows()
    {
        QStringList rows;
        kit::db::Transaction tr(db_);
        for (const char* table : kOsStoredTables) {
            kit::db::Query q(tr, QStringLiteral("select * from ") + QLatin1String(table));
            for (q.open(); !q.eof(); q.next()) {
                QString row = QLatin1String(table);
                for (int i = 0; i < q.fieldCount(); ++i)
                    row += u'|' + q.field(i).asString();
                rows << row;
            }
        }
        tr.commit();
        rows.sort();
        return rows;
    }

    kit::db::Database& db_;

    QList<QPointer<QCheckBox>> unregisteredTicks_;
};

class DocumentsWalkTest : public testsupport::DbTest {};

TEST_F(DocumentsWalkTest, WhatBelongsToADocumentEndsWithIt)
{
    for (const char* sql : kDocuments)
        exec(QLatin1String(sql));
    DocumentsWalk documents(db());
    apptest::EveryWindow walk(db());
    QStringList walked;
    for (const Window& w : kWindows)
        walk.open(QLatin1String(w.name), [&](const QString&, QDialog& form) {
            walked << QLatin1String(w.name);
            documents.check(w, form);
        });
    EXPECT_EQ(walked, (QStringList{"TF_Vendas", "TF_Vendas_rm", "TF_Vendas_rmd", "TF_Vendas_and"}));
    EXPECT_TRUE(documents.faults.isEmpty()) << documents.faults.join(u'\n').toStdString();
}

}  // namespace
