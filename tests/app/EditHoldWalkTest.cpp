// Every window with an edit writes the row the edit began on. The walk opens
// every window over a database with two rows in each list, presses each
// button that begins an edit ("Incluir", "&Alterar", "Novo", "Ajustar
// Saldo"...), with every question answered "Sim" (an item's edit with its
// document loaded, and inside the document's own edit where it only opens
// there), and checks the window's entry in the kit's table of windows with an
// edit:
//
// - held: while the edit is open no list, grid or navigator is live (nor any
//   control the window holds, nor a command of the table that rewrites the
//   rows the edit holds), and a refused confirm turns none of them back
//   on, keeps what was typed and leaves the entry to be mended or ended;
// - re-target: a click on another row moves the row the edit keeps;
// - grid editor: leaving the row posts it.
//
// A window with an edit button and no entry in the table fails the walk.
// EDIT_WALK_TRACE=1 prints every button pressed and the hold it began.
#include "EveryWindow.h"
#include "support/AnsweringYes.h"
#include "support/DbFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DbNavigator.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/EditWindows.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "sales/form/SalesState.h"
#include "sales/form/U_Vendas.h"
#include "sales/load/VendasLoad.h"
#include "sales/modules/U_Vendas_mod.h"
#include "sales/pickers/ItemLine.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <iostream>
#include <vector>

namespace {

using kit::ui::EditForm;
using kit::ui::EditHold;

// Two rows in each list of the windows with an edit.
const char* const kTwoRows[] = {
    "insert into GRUPOS (CODIGO, DESCRICAO) values (101, 'GRANITOS')",
    "insert into GRUPOS (CODIGO, DESCRICAO) values (102, 'MARMORES')",
    "insert into AMBIENTES (CODIGO, DESCRICAO) values (101, 'REVISTA')",
    "insert into AMBIENTES (CODIGO, DESCRICAO) values (102, 'INDICACAO')",
    "insert into MARCAS (CODIGO, DESCRICAO) values (101, 'FRANKE')",
    "insert into MARCAS (CODIGO, DESCRICAO) values (102, 'TRAMONTINA')",
    "insert into LOCALIDADE (CODIGO, DESCRICAO, INDICE) values (101, 'NORTE', 10)",
    "insert into LOCALIDADE (CODIGO, DESCRICAO, INDICE) values (102, 'SUL', 20)",
    "insert into NFE_TRANSPORTE (CODIGO, NOME) values (101, 'ALFA')",
    "insert into NFE_TRANSPORTE (CODIGO, NOME) values (102, 'RAPIDO SUL')",
    "insert into REAJUSTE (CODIGO, NV1, NV2, INDICE) values (101, 0, 1000, 5)",
    "insert into REAJUSTE (CODIGO, NV1, NV2, INDICE) values (102, 1000, 5000, 3)",
    "insert into PEDREIRO (CODIGO, NOME) values (101, 'JOAO')",
    "insert into PEDREIRO (CODIGO, NOME) values (102, 'PEDRO')",
    "insert into CONTATOS (CODIGO, NOME) values (101, 'JOAO')",
    "insert into CONTATOS (CODIGO, NOME) values (102, 'PEDRO')",
    "insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (101, 'POLIDO', 'M2', 1)",
    "insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (102, 'BOLEADO', 'ML', 1)",
    "insert into MODULO_TIT (CODIGO, DESCRICAO) values (101, 'PIAS')",
    "insert into MODULO_TIT (CODIGO, DESCRICAO) values (102, 'BANCADAS')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (101, 'JOAO', '2020-03-02', '1', '2')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (102, 'PEDRO', '2021-05-03', '1', '2')",
    "insert into ARQUITETO (CODIGO, DESCRICAO) values (101, 'ANA')",
    "insert into ARQUITETO (CODIGO, DESCRICAO) values (102, 'BIA')",
    "insert into TAB_RT (CODIGO, INDICE, INDRT) values (101, 5, 1)",
    "insert into TAB_RT (CODIGO, INDICE, INDRT) values (102, 10, 2)",
    "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, CLI_ENDERECO, CLI_END_COB, "
    "CLI_CEP, CLI_CEP_COB, CLI_TELEFONE) values (101, 1, '2026-01-10', 'ANA', '111.444.777-35', 'RUA A', 'RUA A', "
    "'88000-000', '88000-000', '4833330000')",
    "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, CLI_ENDERECO, CLI_END_COB, "
    "CLI_CEP, CLI_CEP_COB, CLI_TELEFONE) values (102, 1, '2026-01-10', 'BETO', '529.982.247-25', 'RUA B', 'RUA B', "
    "'88000-000', '88000-000', '4833330001')",
    "insert into END_OBRA (CODIGO, CODCLI, OBRA) values (101, 101, 'CASA')",
    "insert into END_OBRA (CODIGO, CODCLI, OBRA) values (102, 101, 'PRAIA')",
    "insert into FORNECEDORES (CODIGO, RAZAO, TIPO, CGC) values (101, 'PEDRAS SA', '2', '11.222.333/0001-81')",
    "insert into FORNECEDORES (CODIGO, RAZAO, TIPO, CGC) values (102, 'MARMORES LTDA', '2', '11.444.777/0001-61')",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM) values (101, 'GRANITO', '1', 'M2', '1')",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM) values (102, 'MARMORE', '1', 'M2', '1')",
    "insert into EURO (CODIGO, DATA, VALOR) values (101, '2026-01-05', 5.7)",
    "insert into EURO (CODIGO, DATA, VALOR) values (102, '2026-01-12', 5.8)",
    "insert into USUARIOS (CODIGO, NOME, LIBERA, MASTER) values ('00002', 'ANA', 'S', 'N')",
    "insert into AGENDA_I (CODIGO, ORIGEM, ORIGEM_NOM, DESTINO, DESTINO_NOM, DATA, HORA, MENSAGEM) "
    "values (101, '00002', 'ANA', '00001', 'MESTRE', '2026-01-10', '10:00', 'BOM DIA')",
    "insert into AGENDA_I (CODIGO, ORIGEM, ORIGEM_NOM, DESTINO, DESTINO_NOM, DATA, HORA, MENSAGEM) "
    "values (102, '00001', 'MESTRE', '00002', 'ANA', '2026-01-11', '11:00', 'BOA TARDE')",
    // two cheques of one client, of no order: the register lists a new
    // cheque's client's cheques, the order's cheques opened alone those of no
    // order
    "insert into CHEQUES (CODIGO, CLIENTE, PEDIDO, BANCO, DOCUMENTO, EMITENTE, VALOR, DATA, DTVEN) "
    "values (101, 101, 0, '341', '000101', 'ANA', 100, '2026-01-10', '2026-02-10')",
    "insert into CHEQUES (CODIGO, CLIENTE, PEDIDO, BANCO, DOCUMENTO, EMITENTE, VALOR, DATA, DTVEN) "
    "values (102, 101, 0, '237', '000102', 'JOSE', 200, '2026-01-11', '2026-02-11')",
    // a service order of two items, for the editors whose edit is an item's
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (60, '1', 900, 1, '900/1', '101', 'ANA', 'JOAO', '2026-01-10', 'CASA')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (601, 60, '1', '1', 1, 'BANCADA', '101', 'COZINHA', 1601, 1, 100, "
    "100, 'M2')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (602, 60, '1', '1', 2, 'SOLEIRA', '102', 'SALA', 1602, 2, 50, "
    "100, 'M2')",
    // a stored module of two items
    "insert into MODULO (CODIGO, DESCRICAO, CODTIT) values (8, 'BANCADA SIMPLES', 101)",
    "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, CODCLI, ITEM_SERV, TOTAL_VISTA) "
    "values (1, 8, '1', '101', 'BANCADA', 1, 'M2', '1', 1, 300)",
    "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, CODCLI, ITEM_SERV, TOTAL_VISTA) "
    "values (2, 8, '2', '102', 'CUBA INOX', 2, 'PC', '1', 2, 100)",
};

// A stored budget of the sales form, written when the form loads it.
const char* const kSalesBudget[] = {
    "update or insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, VALOR) values (50, '1', "
    "'2026-01-10', '101', 'ANA', 'JOAO', 1300) matching (CODIGO)",
    "update or insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, "
    "DESCRICAO, COD_PRODUTO, AMBIENTE, PRECO_UNIT, TOTAL_VISTA, UM) values (501, 50, '1', '1', 1, 2, 0.5, 1, "
    "'BANCADA', '101', 'COZINHA', 1000, 1000, 'M2') matching (I_VENDAS)",
    "update or insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, "
    "DESCRICAO, COD_PRODUTO, AMBIENTE, PRECO_UNIT, TOTAL_VISTA, UM) values (502, 50, '1', '1', 1, 1, 0.3, 0.3, "
    "'SOLEIRA', '102', 'SALA', 300, 300, 'M2') matching (I_VENDAS)",
};

// The commands of a window that rewrite the rows its item edit holds: off
// while the edit is open, or its confirm writes the item back as typed
// before the command ran, over what the command wrote.
const struct {
    const char* form;
    const char* control;
    const char* why;
} kRewritesTheHeldRows[] = {
    {"TF_Vendas", "BitBtn20", "the line discount of every item"},
    {"TF_Vendas", "BitBtn31", "the line discount of a room"},
    {"TF_Vendas", "BitBtn61", "the line discount of a material"},
    {"TF_Vendas", "BitBtn33", "the majoration of the budget"},
    {"TF_Vendas", "BitBtn22", "the material substituted"},
    {"TF_Vendas", "Button5", "the unit price of a material"},
    {"TF_Vendas", "Button6", "the quantities of a room multiplied"},
    {"TF_Vendas", "RadioButton8", "\"Preparação\" spreads the document's discount into every item's price"},
};

// The windows whose edit is an item's, with their document loaded as its
// search loads it.
struct Document {
    const char* form;
    void (*load)(QDialog& form);
};
const Document kDocuments[] = {
    {"TF_Vendas_mod",
     [](QDialog& f) {
         // the module search closes on the module it stands on
         testsupport::ScriptedModalsGuard forms;
         forms->expect(QStringLiteral("TF_Consped_mod"), [](QDialog& d) { d.close(); });
         static_cast<sales::modules::TF_Vendas_mod&>(f).BitBtn5Click();
     }},
    // a budget of two items consulted and altered ("Alterar" of the
    // document), as the seller begins an item's edit there
    {"TF_Vendas",
     [](QDialog& f) {
         auto& v = static_cast<sales::TF_Vendas&>(f);
         {
             kit::db::Transaction tr(v.database());
             for (const char* sql : kSalesBudget)
                 kit::db::execute(tr, QLatin1String(sql));
             tr.commit();
         }
         sales::loadConsulted(v, 50);
         v.BitBtn4Click();
     }},
    {"TF_Vendas_and", [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_and&>(f).loadRomaneio(60); }},
    {"TF_Vendas_rm",
     [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_rm&>(f).loadDocument(60, false); }},
    {"TF_Vendas_rmd",
     [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_rm&>(f).loadDocument(60, false); }},
};

// The captions of the buttons that begin an edit (the '&' left out).
const QStringList kBeginsAnEdit = {
    QStringLiteral("Incluir"),
    QStringLiteral("INCLUIR"),
    QStringLiteral("Alterar"),
    QStringLiteral("Novo"),
    QStringLiteral("Editar"),
    QStringLiteral("Adicionar"),
    QStringLiteral("Ajustar Saldo"),
    QStringLiteral("Alterar Dados"),
    QStringLiteral("Alterar Pedido"),
    QStringLiteral("Incluir Serviço"),
    QStringLiteral("Alterar Itens Lançados"),
};
// The buttons that confirm the edit, and those that drop it.
const QStringList kConfirms = {QStringLiteral("Confirma"), QStringLiteral("Confirmar"), QStringLiteral("Grava"),
                               QStringLiteral("Gravar"),   QStringLiteral("Salvar"),    QStringLiteral("Enviar")};
const QStringList kCancels = {QStringLiteral("Cancela"), QStringLiteral("Cancelar")};
const QStringList kSearches = {QStringLiteral("Pesquisa"), QStringLiteral("Pesquisar")};

// Lists that are part of the entry itself, not movers of its row: the user
// picks from them while typing.
struct EntryPart {
    const char* form;
    const char* control;
    const char* why;
};
const EntryPart kEntryParts[] = {
    {"TF_Clientes", "DBGrid2", "the list of cities that fills the client's municipality"},
    {"TF_Agenda_IN", "EvDBGrid3D2", "the list of users that fills the message's recipient"},
    {"TF_Entrada", "DBGrid1", "the document's items being typed: a click picks the one \"- Item\" takes off"},
    {"TF_Vendas_rm", "DBGrid1", "the O.S.'s own items: its alteration works on the item picked there"},
    {"TF_Vendas_rmd", "DBGrid1", "the O.S.'s own items: its alteration works on the item picked there"},
};

// Buttons captioned as an edit's that write at once, after their question:
// no edit stays open, so there is nothing to hold.
const EntryPart kActsAtOnce[] = {
    {"TF_DistRtc", "BitBtn1", "\"Incluir\" gives the order's architect a slice of the index typed"},
    {"TF_DistRtc", "BitBtn4", "\"Incluir\" gives the order's seller a slice of the index typed"},
};

// Windows of other areas whose edits are being brought onto the kit's hold:
// what the walk finds in them is printed, not failed, until their area lands.
// Every window of the registers, the users and parameters, and the shell
// passes with none of its own here.
const std::vector<const char*> kPending = {};

QString plain(const QAbstractButton* b)
{
    return b->text().remove(u'&').trimmed();
}

QList<QAbstractButton*> buttonsOf(QWidget& form, const QStringList& captions)
{
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&form) && captions.contains(plain(b)))
            out << b;
    return out;
}

QAbstractButton* enabledButton(QWidget& form, const QStringList& captions)
{
    for (QAbstractButton* b : buttonsOf(form, captions))
        if (b->isEnabled())
            return b;
    return nullptr;
}

// How many ancestors two widgets share.
int sharedDepth(QWidget* a, QWidget* b)
{
    int depth = 0;
    for (QWidget* p = a ? a->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->isAncestorOf(b))
            ++depth;
    return depth;
}

// The confirm of the edit `box` belongs to: of the confirms on, the one
// nearest the box (an item's "&Confirma" beside its boxes, not the
// document's "Gravar").
QAbstractButton* confirmNear(QWidget& form, QWidget* box)
{
    QAbstractButton* best = nullptr;
    for (QAbstractButton* b : buttonsOf(form, kConfirms))
        if (b->isEnabled() && (!best || sharedDepth(box, b) > sharedDepth(box, best)))
            best = b;
    return best;
}

// The edit's own confirm: "Confirma" before "Gravar" where the window has
// both (an item's confirm is off until its sizes are typed: the document's
// "Gravar" is no stand-in).
QAbstractButton* firstConfirm(QWidget& form)
{
    for (const QString& caption : kConfirms) {
        const QList<QAbstractButton*> found = buttonsOf(form, {caption});
        for (QAbstractButton* b : found)
            if (b->isEnabled())
                return b;
        if (!found.isEmpty())
            return nullptr;
    }
    return nullptr;
}

// The holds of `form` and of the panels inside it.
QList<const EditHold*> holdsOf(QWidget& form)
{
    QList<const EditHold*> out;
    for (const EditHold* h : EditHold::alive())
        if (h->window() && (h->window() == &form || form.isAncestorOf(h->window())))
            out << h;
    return out;
}

QList<const EditHold*> activeHoldsOf(QWidget& form)
{
    QList<const EditHold*> out;
    for (const EditHold* h : holdsOf(form))
        if (h->active())
            out << h;
    return out;
}

using SayingYes = testsupport::AnsweringYes;

struct PromptsInstalled {
    explicit PromptsInstalled(kit::ui::Prompts* p) : previous(kit::ui::installPrompts(p)) {}
    ~PromptsInstalled() { kit::ui::installPrompts(previous); }
    kit::ui::Prompts* previous;
};

class EditWalk {
public:
    explicit EditWalk(const QStringList& pending) : pending_(pending)
    {
        for (const EntryPart& p : kEntryParts)
            entryParts_ << QLatin1String(p.form) + u'.' + QLatin1String(p.control);
        for (const EntryPart& p : kActsAtOnce)
            actsAtOnce_ << QLatin1String(p.form) + u'.' + QLatin1String(p.control);
    }

    void check(QDialog& form)
    {
        const QString name = kit::ui::formName(form);
        // a window opened in the middle of another's edit: that edit's
        // movers are still off
        checkHeldElsewhere(form);
        QList<QAbstractButton*> starts = buttonsOf(form, kBeginsAnEdit);
        starts.removeIf([&](QAbstractButton* b) { return actsAtOnce_.contains(name + u'.' + b->objectName()); });
        if (starts.isEmpty())
            return;
        withEdit_ << name;
        bool inTable = false;
        for (const EditHold* h : holdsOf(form))
            inTable = inTable || kit::ui::editWindow(h->name());
        if (!inTable)
            fault(name, QStringLiteral("has an edit button and no hold of the kit's table of windows"));
        loadDocument(form);
        QList<QPointer<QAbstractButton>> disabled, pressed;
        for (const QPointer<QAbstractButton> start : starts) {
            if (!start || !form.isVisible())
                break;
            SayingYes yes;
            PromptsInstalled installed(&yes);
            // What a user does first: the document loaded again (what the
            // last edit left), a search (the registers' "Alterar"), else a
            // choice of what the window lists (the catalogue's kind).
            if (!start->isEnabled())
                loadDocument(form);
            if (!start->isEnabled())
                if (QAbstractButton* search = enabledButton(form, kSearches))
                    search->click();
            for (QRadioButton* r : form.findChildren<QRadioButton*>()) {
                if (start->isEnabled())
                    break;
                if (r->isVisible() && r->isEnabled() && !r->isChecked()) {
                    r->click();
                    if (start->isEnabled() || !enabledButton(form, kSearches))
                        continue;
                    enabledButton(form, kSearches)->click();
                }
            }
            if (!start->isEnabled()) {
                disabled << start;
                continue;
            }
            press(form, start, {});
            pressed << start;
        }
        // An edit inside another (an item's "Alterar" inside the document's):
        // pressed with that one open again.
        for (const QPointer<QAbstractButton>& inner : QList(disabled))
            for (const QPointer<QAbstractButton>& outer : pressed) {
                if (!inner || !outer || !form.isVisible())
                    continue;
                SayingYes yes;
                PromptsInstalled installed(&yes);
                loadDocument(form);
                if (!outer->isEnabled())
                    continue;
                outer->click();
                QCoreApplication::processEvents();
                // an item's "Alterar" waits for an item picked in its list
                if (!inner->isEnabled())
                    for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>())
                        if (v->isVisible() && v->isEnabled() && v->model() && v->model()->rowCount() > 0 &&
                            qobject_cast<kit::ui::DbGrid*>(v)) {
                            uitest::clickCell(v, v->model()->index(0, 0));
                            QCoreApplication::processEvents();
                            break;
                        }
                const bool reached = inner->isEnabled();
                if (reached) {
                    disabled.removeAll(inner);
                    press(form, inner, activeHoldsOf(form));
                }
                end(form);
                if (reached)
                    break;
            }
        for (const QPointer<QAbstractButton>& b : disabled)
            if (b)
                notPressed << name + QStringLiteral(" \"") + plain(b) + u'"';
    }

    QStringList faults;
    QStringList pendingFaults;
    // Edit buttons never enabled on the walk's rows (an item's edit needs
    // its document loaded first).
    QStringList notPressed;
    QSet<QString> withEdit_;
    // window.control of the commands that rewrite the held rows, checked
    // during an edit
    QSet<QString> rewritersMet;

private:
    // The document of a window whose edit is an item's, loaded again.
    static void loadDocument(QDialog& form)
    {
        for (const Document& d : kDocuments)
            if (kit::ui::formName(form) == QLatin1String(d.form)) {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                d.load(form);
                QCoreApplication::processEvents();
            }
    }

    // Presses `start` and checks each edit it began (those open before, in
    // `open`, left aside), then drops what is left open.
    void press(QDialog& form, QAbstractButton* start, const QList<const EditHold*>& open)
    {
        SayingYes yes;
        PromptsInstalled installed(&yes);
        const QString name = kit::ui::formName(form);
        const QString caption = name + QStringLiteral(" \"") + plain(start) + u'"';
        start->click();
        QCoreApplication::processEvents();
        for (const EditHold* h : activeHoldsOf(form)) {
            if (open.contains(h))
                continue;
            if (qEnvironmentVariableIsSet("EDIT_WALK_TRACE"))
                std::cout << "pressed " << caption.toStdString() << " -> " << h->name().toStdString() << std::endl;
            const QString what = caption + (h->name() == name ? QString() : QStringLiteral(" (") + h->name() + u')');
            switch (h->form()) {
            case EditForm::Held: checkHeld(form, *h, what); break;
            case EditForm::Retarget:
            case EditForm::GridEditor: checkFollowing(form, *h, what); break;
            }
        }
        end(form);
    }

    void fault(const QString& window, const QString& text)
    {
        (pending_.contains(window) ? pendingFaults : faults) << window + QStringLiteral(": ") + text;
    }

    // The list itself, or a header of it.
    bool isEntryPart(QDialog& form, QWidget* w) const
    {
        for (QWidget* part = w; part && part != &form; part = part->parentWidget())
            if (entryParts_.contains(kit::ui::formName(form) + u'.' + part->objectName()))
                return true;
        return false;
    }

    // The lists, grids and navigators of the window a user could use now.
    QList<QWidget*> liveMovers(QDialog& form) const
    {
        QList<QWidget*> out;
        for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>())
            if (v->isVisible() && v->isEnabled() && !qobject_cast<QComboBox*>(v->parentWidget()) &&
                !v->window()->inherits("QComboBoxPrivateContainer") && !isEntryPart(form, v))
                out << v;
        for (kit::ui::DbNavigator* n : form.findChildren<kit::ui::DbNavigator*>())
            if (n->isVisible() && n->isEnabled())
                out << n;
        return out;
    }

    void checkMoversOff(QDialog& form, const EditHold& h, const QString& what, const QString& when)
    {
        for (QWidget* w : h.movers())
            if (w->isEnabled())
                fault(kit::ui::formName(form),
                      what + QStringLiteral(": ") + w->objectName() + QStringLiteral(" live ") + when);
        for (QWidget* w : liveMovers(form))
            fault(kit::ui::formName(form),
                  what + QStringLiteral(": the list ") + w->objectName() + QStringLiteral(" live ") + when);
    }

    void checkHeld(QDialog& form, const EditHold& h, const QString& what)
    {
        checkMoversOff(form, h, what, QStringLiteral("during the edit"));
        const QString name = kit::ui::formName(form);
        for (const auto& r : kRewritesTheHeldRows) {
            if (name != QLatin1String(r.form))
                continue;
            rewritersMet << name + u'.' + QLatin1String(r.control);
            auto* w = form.findChild<QWidget*>(QLatin1String(r.control));
            if (!w)
                fault(name, what + QStringLiteral(": no ") + QLatin1String(r.control));
            else if (w->isEnabled())
                fault(name, what + QStringLiteral(": ") + QLatin1String(r.control) +
                                QStringLiteral(" live during "
                                               "the edit (") +
                                QString::fromUtf8(r.why) + u')');
        }
        // The refusal: the box typing starts in emptied, then the confirm.
        auto* box = qobject_cast<QLineEdit*>(form.focusWidget());
        QAbstractButton* confirm = confirmNear(form, box);
        if (!box || !box->isEnabled() || box->isReadOnly() || !confirm)
            return;
        box->clear();
        const QString typed = box->text();  // a masked box keeps its mask
        confirm->click();
        QCoreApplication::processEvents();
        if (!h.active())
            return;  // nothing required there: saved
        checkMoversOff(form, h, what, QStringLiteral("after a refused confirm"));
        if (box->text() != typed)
            fault(kit::ui::formName(form), what + QStringLiteral(": the refused confirm changed ") + box->objectName());
        if (!enabledButton(form, kConfirms) && !enabledButton(form, kCancels))
            fault(kit::ui::formName(form), what + QStringLiteral(": after a refused confirm nothing mends or ends it"));
    }

    // A row of a list as it shows.
    static QString rowText(QAbstractItemView* list, int row)
    {
        QStringList cells;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            cells << list->model()->index(row, c).data().toString();
        return cells.join(u'|');
    }

    // A box of the window a word can be typed into, of those nearest
    // `confirm` (an item's boxes beside its "&Confirma", not the document's).
    static QLineEdit* textBox(QDialog& form, QWidget* confirm)
    {
        QLineEdit* best = nullptr;
        for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
            if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isVisible() && e->isEnabled() && !e->isReadOnly() &&
                                                       !e->validator() && e->inputMask().isEmpty() &&
                                                       !qobject_cast<QComboBox*>(e->parentWidget()) &&
                                                       (!best || sharedDepth(e, confirm) > sharedDepth(best, confirm)))
                best = e;
        return best;
    }

    void checkFollowing(QDialog& form, const EditHold& h, const QString& what)
    {
        const QString window = kit::ui::formName(form);
        QAbstractItemView* list = nullptr;
        for (QWidget* w : h.movers())
            if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model() && v->model()->rowCount() >= 2)
                list = v;
        if (!list) {
            fault(window, what + QStringLiteral(": no list of two rows to click during the edit"));
            return;
        }
        const QVariant began = h.key();
        const int row = list->currentIndex().row() == 1 ? 0 : 1;
        const QString other = rowText(list, 1 - row);
        uitest::clickCell(list, list->model()->index(row, 0));
        QCoreApplication::processEvents();
        if (h.form() == EditForm::GridEditor) {
            auto* grid = qobject_cast<kit::ui::DbGrid*>(list);
            if (grid && grid->dataSetModel() && grid->dataSetModel()->dataSet()->isEditing() &&
                grid->dataSetModel()->dataSet()->recNo() != row)
                fault(window, what + QStringLiteral(": leaving the row did not post it"));
            return;
        }
        if (!h.active()) {
            fault(window, what + QStringLiteral(": a click on another row ended the edit"));
            return;
        }
        if (!began.isNull() && h.key() == began)
            fault(window, what + QStringLiteral(": a click on another row left the kept key on the first"));
        // The boxes now show the clicked row: what is typed there goes to it
        // alone, and the other row stays as it was.
        QAbstractButton* confirm = firstConfirm(form);
        QLineEdit* box = textBox(form, confirm);
        if (began.isNull() || !box || !confirm)
            return;
        const QString marker = QStringLiteral("WALK");
        box->setText(marker);
        confirm->click();
        QCoreApplication::processEvents();
        int marked = 0;
        bool otherKept = false;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QString text = rowText(list, r);
            marked += text.contains(marker) ? 1 : 0;
            otherKept = otherKept || text == other;
        }
        if (marked > 1)
            fault(window, what + QStringLiteral(": what was typed reached more than the clicked row"));
        if (!otherKept)
            fault(window, what + QStringLiteral(": the row not clicked was written"));
    }

    void checkHeldElsewhere(QDialog& form)
    {
        for (const EditHold* h : EditHold::alive()) {
            if (!h->active() || h->form() != EditForm::Held || !h->window() || h->window() == &form ||
                form.isAncestorOf(h->window()))
                continue;
            for (QWidget* w : h->movers())
                if (w->isEnabled())
                    fault(kit::ui::formName(*static_cast<QDialog*>(h->window()->window())),
                          w->objectName() + QStringLiteral(" live while ") + kit::ui::formName(form) +
                              QStringLiteral(" is open over the edit"));
        }
    }

    // Drops whatever edit is left open.
    void end(QDialog& form)
    {
        for (int tries = 0; tries < 2 && !activeHoldsOf(form).isEmpty(); ++tries)
            if (QAbstractButton* cancel = enabledButton(form, kCancels)) {
                cancel->click();
                QCoreApplication::processEvents();
            }
    }

    QStringList pending_;
    QSet<QString> entryParts_;
    QSet<QString> actsAtOnce_;
};

class EditHoldWalkTest : public testsupport::DbTest {};

TEST_F(EditHoldWalkTest, EveryWindowWithAnEditKeepsTheRowItBeganOn)
{
    for (const char* sql : kTwoRows)
        exec(QLatin1String(sql));
    QStringList pending;
    for (const char* p : kPending)
        pending << QLatin1String(p);
    EditWalk edits(pending);
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString&, QDialog& form) { edits.check(form); });

    EXPECT_TRUE(edits.faults.isEmpty()) << edits.faults.join(u'\n').toStdString();
    if (!edits.pendingFaults.isEmpty())
        std::cout << "Windows still to come onto the kit's hold:\n"
                  << edits.pendingFaults.join(u'\n').toStdString() << std::endl;
    edits.notPressed.removeDuplicates();
    if (!edits.notPressed.isEmpty())
        std::cout << "Edit buttons the walk could not press (off on its rows and documents): "
                  << edits.notPressed.join(QStringLiteral(", ")).toStdString() << std::endl;
    QStringList done;
    for (const QString& p : pending)
        if (!edits.pendingFaults.join(u'\n').contains(p + QStringLiteral(": ")))
            done << p;
    if (!done.isEmpty())
        std::cout << "Pending no more (to be taken off the list): " << done.join(QStringLiteral(", ")).toStdString()
                  << std::endl;
    // every command that rewrites the held rows is checked during an edit
    for (const auto& r : kRewritesTheHeldRows)
        EXPECT_TRUE(edits.rewritersMet.contains(QLatin1String(r.form) + u'.' + QLatin1String(r.control)))
            << "never checked during an edit: " << r.form << '.' << r.control;
    // the windows of the issue's own list are found with their edit buttons
    for (const char* w : {"TF_Usuario", "TF_Empresa", "TF_Remoto", "TF_Textoorc", "TF_Euro", "TF_Grupos", "TF_Produto",
                          "TF_Clientes", "TF_Funcionarios", "TF_Parametro", "frmConfig"})
        EXPECT_TRUE(edits.withEdit_.contains(QLatin1String(w))) << "no edit button found in " << w;
}

// An addition open with a product picked (through "Incluir", and through the
// "Incluir" of "Mod. B"), then each other item button of the service-order
// editors ("Soma" and "Autorizar Todos Itens Para Impressão", which move the
// list, among them), then "&Confirma" and "Gravar": the rows read back are
// the O.S.'s own (a row split or removed included) and the picked product's
// (under the picker's description) alone, never the picked product under
// another row's description. "Gravar" among them waits while the item is in
// the boxes, and the item confirmed then is stored.
TEST_F(EditHoldWalkTest, AnOpenAdditionEndsBeforeAnotherItemButton)
{
    for (const char* sql : kTwoRows)
        exec(QLatin1String(sql));
    // A product of neither row: stored under a row's description, it shows.
    exec("insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM) values (103, 'PUXADOR', '3', 'UN', '1')");
    struct Start {
        const char* name;  // in the faults, after the window's
        const char* radio;
        const char* press;
    };
    const Start starts[] = {{"", "RadioButton2", "cmdIncluir"}, {".ModB", "RadioButton1", "cmdNovo"}};
    const QStringList others = {QStringLiteral("cmdIncluir"), QStringLiteral("cmdNovo"),
                                QStringLiteral("cmdExcluir"), QStringLiteral("BitBtn15"),
                                QStringLiteral("BitBtn18"),   QStringLiteral("SpeedButton2"),
                                QStringLiteral("BitBtn2")};
    QStringList faults;
    QSet<QString> met;
    apptest::EveryWindow walk(db());
    walk.visit(
        [&](const QString& name, QDialog& dialog) {
            auto& form = static_cast<operations::serviceorders::TF_Vendas_rm&>(dialog);
            for (const Start& start : starts) {
                for (const QString& other : others) {
                    if (other == QLatin1String(start.press))
                        continue;
                    const QString road = name + QLatin1String(start.name) + u'.' + other;
                    SayingYes yes;
                    PromptsInstalled installed(&yes);
                    form.loadDocument(60, false);
                    form.BitBtn4Click();  // "Alterar"
                    form.DBGrid1CellClick();
                    if (auto* radio = form.findChild<QRadioButton*>(QLatin1String(start.radio)); radio)
                        radio->setChecked(true);
                    {
                        testsupport::ScriptedModalsGuard picker;
                        picker->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
                            sales::pickers::ItemLineFill f;
                            f.hasItem = true;
                            f.productCode = 103;
                            f.description = QStringLiteral("PUXADOR");
                            f.unit = QStringLiteral("UN");
                            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
                            d.accept();
                        });
                        if (auto* press = form.findChild<QAbstractButton*>(QLatin1String(start.press)); press)
                            press->click();
                    }
                    // what the picker chose, as the boxes show it
                    auto* descricao = form.findChild<QLineEdit*>(QStringLiteral("Edit3"));
                    const QString picked = descricao ? descricao->text().trimmed() : QString();
                    auto* button = form.findChild<QAbstractButton*>(other);
                    const bool save = other == QLatin1String("BitBtn2");
                    if (!button || (!button->isEnabled() && !save))
                        continue;
                    met << road;
                    if (button->isEnabled()) {
                        if (save)
                            faults << road + QStringLiteral(": \"Gravar\" on while an item is in the boxes");
                        // another pick is dropped at the picker
                        testsupport::ScriptedModalsGuard more;
                        more->openOthersBy([](QDialog& d) { d.reject(); });
                        button->click();
                    }
                    form.RealEdit1Exit();  // the quantity box left
                    form.RealEdit2Exit();  // a stone's length and width too
                    form.RealEdit3Exit();
                    if (auto* confirm = form.findChild<QAbstractButton*>(QStringLiteral("BitBtn13")); confirm)
                        confirm->click();
                    form.BitBtn2Click();  // "Gravar"
                    kit::db::Transaction tr(db());
                    kit::db::Query q(
                        tr, QStringLiteral("select DESCRICAO, COD_PRODUTO from MOVENTREGA1 where N_VENDAS = 60"));
                    bool pickedStored = false;
                    for (q.open(); !q.eof(); q.next()) {
                        const QString d = q.field(0).asString().trimmed();
                        const QString code = q.field(1).asString().trimmed();
                        pickedStored = pickedStored || (!picked.isEmpty() && d == picked);
                        const bool own = (d == QLatin1String("BANCADA") && code == QLatin1String("101")) ||
                                         (d == QLatin1String("SOLEIRA") && code == QLatin1String("102")) ||
                                         (!picked.isEmpty() && d == picked);
                        if (!own)
                            faults << road + QStringLiteral(": a row ") + d + u'/' + code;
                    }
                    if (save && !pickedStored)
                        faults << road + QStringLiteral(": the item confirmed after \"Gravar\" is not stored");
                }
            }
        },
        {QStringLiteral("TF_Vendas_rm"), QStringLiteral("TF_Vendas_rmd")});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // "Desdobrar" is left on during an addition in model D.A.
    EXPECT_TRUE(met.contains(QStringLiteral("TF_Vendas_rmd.cmdNovo")));
    EXPECT_TRUE(met.contains(QStringLiteral("TF_Vendas_rm.BitBtn2")));
    EXPECT_TRUE(met.contains(QStringLiteral("TF_Vendas_rm.ModB.BitBtn2")));
    // model D.A. leaves "Excluir" and "Soma" on during a "Mod. B" pick
    EXPECT_TRUE(met.contains(QStringLiteral("TF_Vendas_rmd.ModB.cmdExcluir")));
    EXPECT_TRUE(met.contains(QStringLiteral("TF_Vendas_rmd.ModB.BitBtn18")));
}

// The table itself: each window once, in order, each with the shop's reason.
TEST(EditWindowsTable, EachWindowOnceInOrderWithItsReason)
{
    QString last;
    for (const kit::ui::EditWindow* w = kit::ui::editWindowsBegin(); w != kit::ui::editWindowsEnd(); ++w) {
        const QString name = QLatin1String(w->name);
        EXPECT_LT(last, name) << "out of order or twice: " << w->name;
        EXPECT_FALSE(QLatin1String(w->why).isEmpty()) << w->name;
        last = name;
    }
}

}  // namespace
