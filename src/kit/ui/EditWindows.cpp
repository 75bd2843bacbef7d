/*
 * Holds the fixed table that decides, by window or panel name, how an open edit and its row are
 * kept in agreement, and gives two ways to read it: the bounds of the whole table and a look-up by
 * name. EditHold uses the look-up once, in its constructor, and copies the form it finds, which
 * then decides whether its movers are disabled or just remembered. Changing a row from Held to
 * Retarget therefore leaves that window's controls enabled during an edit, and its code has to
 * call retarget() when a click refills the boxes.
 */
#include "kit/ui/EditWindows.h"

#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the name.
constexpr EditWindow kEditWindows[] = {
    {"ClientMaterialPanel", EditForm::Retarget,
     "a material clicked while one is typed shows that material, and \"&Gravar\" writes what is shown"},
    {"MaterialPanel", EditForm::Retarget,
     "an item chosen in the sales grid gives the panel its material, its room and the room's factor"},
    {"ParamEditorForm", EditForm::Held, "the parameters are one row: only the buttons answer while they are typed"},
    {"QuickEntryPanel", EditForm::Held, "while the quick entry is open each \"Incluir\" adds an item"},
    {"TF_Agenda_IN", EditForm::Held, "the message list stands still while a new message is typed"},
    {"TF_Altcaixa", EditForm::Retarget,
     "a posting clicked or reached with the keys fills the boxes; \"Alterar Conta\" moves the posting shown"},
    {"TF_Ambientes", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Arquiteto", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Boletim", EditForm::Held,
     "the occurrence report typed waits for \"Gravar\" or \"Cancelar\": the search and the other buttons stay"},
    {"TF_Bpagar", EditForm::Held, "the reversal typed waits for its \"Confirma\" or \"Sair\": the list stays"},
    {"TF_Bpagar01", EditForm::Held, "the reversal typed waits for its \"Confirma\" or \"Sair\": the list stays"},
    {"TF_Cadcheq", EditForm::Retarget, "a cheque clicked during \"&Alterar\" fills the boxes"},
    {"TF_Cadobra", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Cheques", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Clientes", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Comprodu", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Consped", EditForm::Held,
     "the list and the items stay on the document a panel opened on: its cancel, date, architect, conclusion, job "
     "site, item, remarks or address are written to it"},
    {"TF_Consped_and", EditForm::Held,
     "the delivery date typed is the romaneio's the panel was opened on: the list waits for \"&Confirma\""},
    {"TF_Consped_mdf", EditForm::Retarget,
     "a module's item chosen gets the quantity, sizes and material boxes for itself; \"Confirma\" writes it"},
    {"TF_Consped_rm", EditForm::Held,
     "a date panel writes the O.S. it was opened on, whose checks it passed: the list waits until it closes"},
    {"TF_Conta", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_ContasP", EditForm::Held,
     "the title typed waits for \"&Grava\" or \"&Cancela\": the list, its searches and the navigator stay"},
    {"TF_Contatos", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Correcao_os", EditForm::GridEditor, "a correction typed into a cell is written at once"},
    {"TF_Corrigeos", EditForm::GridEditor, "a correction typed into a cell is written at once"},
    {"TF_Cpinst", EditForm::Held, "\"PEDIDO:\" is typed with the complement: its look-up never re-lists the edit"},
    {"TF_Dolar", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Empresa", EditForm::Held, "the company is one row: only the buttons answer while it is typed"},
    {"TF_Entra", EditForm::Held, "the receipt works on its one order: the invoice typed is that order's"},
    {"TF_Entrada", EditForm::Held, "another document is not looked up while one is typed"},
    {"TF_Entrada.Panel1", EditForm::Held, "the notes stay on the one being typed, and the document with them"},
    {"TF_Euro", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Excel", EditForm::Held, "\"Incluir\" writes the staged sheet at once: mode and sheet stay put meanwhile"},
    {"TF_Extras", EditForm::Held, "the posting or waiver typed waits for its \"Confirma\" or \"&Sair\""},
    {"TF_Fornecedores", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Fpgto", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Funcionarios", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Grupos", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Lanchec", EditForm::GridEditor, "the order's cheques are typed in the grid"},
    {"TF_Lancol", EditForm::Retarget,
     "an item clicked or reached by the keys fills the boxes \"Confirma\" and \"Alterar\" write"},
    {"TF_Lanrea", EditForm::Held, "the advances listed stay put while a new one is typed"},
    {"TF_Lanrec", EditForm::Held, "the receivables listed stay put while an entry is typed"},
    {"TF_Localidades", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Majora", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Marcas", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Medicao", EditForm::Held,
     "the booking typed waits for \"Gravar\" or \"Cancelar\": the list and the date strip stay"},
    {"TF_Medicao_Tolmar", EditForm::Held, "the measurement typed waits for \"Gravar\" or \"Cancelar\""},
    {"TF_Modlanc", EditForm::Retarget, "a posting clicked during \"Alterar\" fills the boxes \"Gravar\" writes"},
    {"TF_Ordentr", EditForm::Retarget, "an item clicked proposes its own quantity to deliver"},
    {"TF_Ordprod", EditForm::Retarget, "an item clicked empties the quantities typed for another"},
    {"TF_Patrimonio", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Pedreiro", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Pendencias", EditForm::Held, "the pending item typed waits for \"Gravar\" or \"Cancelar\""},
    {"TF_PlconD", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_PlconDG", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_PlconR", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Produto", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Projetos_Tolmar", EditForm::Retarget, "a project clicked shows its own dates; each step writes it"},
    {"TF_Recebimento", EditForm::Held, "the instalment whose due date \"Alterar Dados\" changes stays under the panel"},
    {"TF_Recebimento.Comentario", EditForm::Retarget,
     "an instalment picked while a comment is typed shows its own comment"},
    {"TF_Recibos", EditForm::Held, "no other receipt is looked up while a new one is typed"},
    {"TF_Reland", EditForm::Held, "the advance whose balance \"Ajustar Saldo\" writes off stays under the panel"},
    {"TF_Remoto", EditForm::Held, "the users' list stands still while an alias is typed"},
    {"TF_Servico", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Tabrt", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Terceiros", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Textoorc", EditForm::Held, "the document texts are one row: only the buttons answer while they are typed"},
    {"TF_Tmodulo", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Transch", EditForm::Held, "the period stays while cheques are chosen for a transfer"},
    {"TF_Transfere", EditForm::Held, "the transfer typed waits for \"&Gravar\"; the account list only fills its codes"},
    {"TF_Transporte", EditForm::Held, "a register: its list and navigator stand still while a row is typed"},
    {"TF_Usuario", EditForm::Held, "the users' list stands still while a user is typed"},
    {"TF_Vendas", EditForm::Held, "the item list and the other item buttons wait while an item is entered or altered"},
    {"TF_Vendas.Obra", EditForm::Retarget,
     "a job site chosen in the list fills the fields; \"Alterar\" changes the site they show"},
    {"TF_Vendas_and", EditForm::Retarget, "a line clicked during the item's \"Alterar\" fills the boxes"},
    {"TF_Vendas_and.Incluir", EditForm::Held, "the list and the other item buttons wait for the picked item"},
    {"TF_Vendas_mod", EditForm::Held,
     "the item list and the other item buttons wait while a module's item is entered or altered"},
    {"TF_Vendas_rm", EditForm::Held, "the O.S. altered or the delivery order prepared keeps its model"},
    {"TF_Vendas_rm.Itens", EditForm::Held, "the grid and the other item buttons wait for the item's \"&Confirma\""},
    {"TF_Vendas_rmd", EditForm::Held, "the O.S. altered or the delivery order prepared keeps its model"},
    {"TF_Vendas_rmd.Itens", EditForm::Retarget, "an item clicked during \"Alterar\" fills the boxes"},
    {"frmBanco", EditForm::Held, "a bank is typed in its own dialog over the list"},
    {"frmCentroCusto", EditForm::Held, "a cost centre is typed in its own dialog over the list"},
    {"frmCentroCustoConta", EditForm::Held, "an account is typed in its own dialog over the list"},
    {"frmCliente", EditForm::Held, "a client is typed in its own dialog over the list"},
    {"frmCompra", EditForm::Held, "a purchase opens in its own dialog; the list waits until it closes"},
    {"frmDashboard", EditForm::Held, "\"Novo\" and \"Alterar\" do nothing here: no row is ever typed"},
    {"frmFornecedor", EditForm::Held, "a supplier is typed in its own dialog over the list"},
    {"frmPagar", EditForm::Held, "a payable is typed in its own dialog, the list waiting behind it"},
    {"frmReceber", EditForm::Held, "\"Novo\" and \"Alterar\" are never enabled: no receivable is typed here"},
};

}  // namespace

// The array has internal linkage, so other sources reach it through this pointer and
// editWindowsEnd(). The two form a half-open range, like standard iterators: start here, step with
// ++, and compare with the end before reading. The entries last as long as the program, and so do
// the string literals that name and why point at, so a caller may keep a pointer or the text
// without copying it, and frees neither.
const EditWindow* editWindowsBegin()
{
    return std::begin(kEditWindows);
}

// One past the last entry: a mark to compare with, not to dereference. std::end takes the length
// from the array's type, so a row added to or removed from the table moves this mark by itself,
// with no count to keep in step. With three rows, say, it would be the beginning plus 3, and a
// loop would visit offsets 0, 1 and 2.
const EditWindow* editWindowsEnd()
{
    return std::end(kEditWindows);
}

// The name must match whole. A dotted name is an entry of its own and not a path: "TF_Vendas.Obra"
// gives Retarget while "TF_Vendas" gives Held, and a part with no row does not fall back on its
// window's row. So a panel whose form differs from its window's has to hand its full dotted name
// to EditHold, which otherwise looks up the window's object name or, lacking that, its class name
// without the namespace. Renaming a window means renaming its row as well.
const EditWindow* editWindow(const QString& name)
{
    // A linear scan where the first match wins, so a second row of the same name would not be
    // found here. It does not rely on the alphabetical order: a row out of place is still found. A
    // binary search would turn that order into a rule, and it would have to be the byte order the
    // names now follow, with '.' before '_' and capitals before small letters, as in
    // "TF_Vendas.Obra", "TF_Vendas_and", "frmBanco". The comparison is case-sensitive, so
    // "tf_vendas" matches nothing.
    for (const EditWindow* w = editWindowsBegin(); w != editWindowsEnd(); ++w)
        if (name == QLatin1String(w->name))
            return w;
    // Reached for an unlisted name and for an empty one, as no row has an empty name. A caller has
    // to test the pointer before reading form. EditHold does so and keeps its initial Held, which
    // turns the movers off; a misspelt name thus raises no error here, and a window meant to
    // re-target would find its list disabled during the edit.
    return nullptr;
}

}  // namespace kit::ui
