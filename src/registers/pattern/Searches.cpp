/*
 * Describes each search as a SearchSpec; no dialog is opened and no SQL runs here. Plain tables go
 * through simpleSearch(), those with a code and a DESCRICAO through descriptionSearch() on top of
 * it. The contact and architect searches fill the spec by hand, because their SQL depends on the
 * selected radio button. The SQL functions stored in a spec are called later by the dialog, with
 * the option selected at that moment.
 */
#include "registers/pattern/Searches.h"

namespace registers {

namespace {

using Col = kit::db::GridColumn;

// A text column: left-aligned, with an empty display format.
Col col(const QString& field, const QString& title, int width = 0)
{
    return Col{field, title, width, {}, Qt::AlignLeft | Qt::AlignVCenter};
}

// A number column: right-aligned, so that figures of one format line up by their last digit.
Col num(const QString& field, const QString& title, const QString& format, int width = 0)
{
    return Col{field, title, width, format, Qt::AlignRight | Qt::AlignVCenter};
}

// The search of a code-and-description register: the description typed,
// the list by description.
SearchSpec descriptionSearch(const QString& formName, const QString& title, const QString& table,
                             const QString& descriptionTitle = QStringLiteral("DESCRIÇÃO"))
{
    // The opening list and the typed search both sort by DESCRICAO, so rows keep their relative
    // order while the user types.
    return simpleSearch(formName, title, table, QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("SELECT * FROM %1 ORDER BY DESCRICAO").arg(table),
                        {col("CODIGO", "CÓDIGO", 70), col("DESCRICAO", descriptionTitle, 380)});
}

}  // namespace

SearchSpec pesqgru()
{
    // "NOME" changes only the heading of the second column; the field shown and searched is still
    // DESCRICAO.
    return descriptionSearch("TF_Pesqgru", "Pesquisa de Grupos", "GRUPOS", "NOME");
}

SearchSpec pesqamb()
{
    return descriptionSearch("TF_Pesqamb", "Pesquisa de Ambientes", "AMBIENTES");
}

SearchSpec pesqmarc()
{
    return descriptionSearch("TF_Pesqmarc", "Pesquisa de Marcas", "MARCAS");
}

SearchSpec pesqlocal()
{
    return descriptionSearch("TF_Pesqlocal", "Pesquisa de Localidades", "LOCALIDADE");
}

SearchSpec pesqped()
{
    // Only NOME is searched; the other columns help tell people apart. DTNAS spells out its Col
    // because col() takes no format: 5 March 1980 shows as 05/03/1980.
    SearchSpec s = simpleSearch(
        QStringLiteral("TF_Pesqped"), QStringLiteral("Pesquisa de Mestre de Obras / Pedreiro"),
        QStringLiteral("PEDREIRO"), QStringLiteral("NOME"), QStringLiteral("Nome"),
        QStringLiteral("SELECT * FROM PEDREIRO ORDER BY NOME"),
        {col("CODIGO", "CÓDIGO", 60), col("NOME", "NOME", 220), col("TELEFONE", "TELEFONE", 110),
         col("ENDERECO", "ENDEREÇO", 220), col("CIDADE", "CIDADE", 140), col("UF", "UF", 35),
         Col{"DTNAS", "DT. NASC.", 85, "dd/MM/yyyy", Qt::AlignLeft | Qt::AlignVCenter}, col("FUNCAO", "FUNÇÃO", 140)});
    // simpleSearch() leaves the spec's defaults, "Pesquisa" and "Edit1", so the caption and box
    // name are replaced afterwards.
    s.label = QStringLiteral("Descrição:");
    s.textBoxName = QStringLiteral("Edit3");
    return s;
}

SearchSpec pesqconta()
{
    SearchSpec s;
    s.formName = QStringLiteral("TF_Pesqconta");
    s.title = QStringLiteral("Pesquisa de Contatos");
    s.label = QStringLiteral("Descrição:");
    s.textBoxName = QStringLiteral("Edit3");
    s.columns = {col("CODIGO", "CÓDIGO", 60),
                 col("NOME", "NOME", 220),
                 col("CONTATO", "OBS/ATIVIDADE/CONTATO", 220),
                 col("TELEFONE", "TELEFONE", 110),
                 col("CELULAR", "CELULAR", 110),
                 col("CIDADE", "CIDADE", 140),
                 col("UF", "UF", 35)};
    // The order of the captions fixes the option numbers the SQL below tests: 0 is by name, 1 by
    // CONTATO.
    s.options = {QStringLiteral("Por Nome:"), QStringLiteral("Por Obs/Ramo Atividade/Contato")};
    // The buttons only choose the column a typed text searches.
    s.listOnOption = false;
    // The opening list ignores the option, as it is the same for both buttons.
    s.listSql = [](int) { return QStringLiteral("SELECT * FROM CONTATOS ORDER BY NOME"); };
    // The option is read at each search, so a newly selected button takes effect when the text
    // next changes; until then the rows stay as they are.
    s.typedSql = [](int option) {
        return option == 1 ? QStringLiteral("SELECT * FROM CONTATOS WHERE UPPER(CONTATO) LIKE :N Order By Nome")
                           : QStringLiteral("SELECT * FROM CONTATOS WHERE UPPER(NOME) LIKE :N Order By Nome");
    };
    return s;
}

SearchSpec pesqtransp()
{
    // The grid heads NOME as "TRANSPORTADOR". CNPJ and town are shown but not searched.
    return simpleSearch(QStringLiteral("TF_Pesqtransp"), QStringLiteral("Pesquisa de Transportadores"),
                        QStringLiteral("NFE_TRANSPORTE"), QStringLiteral("NOME"), QStringLiteral("NOME"),
                        QStringLiteral("SELECT * FROM NFE_TRANSPORTE ORDER BY NOME"),
                        {col("CODIGO", "CÓDIGO", 60), col("NOME", "TRANSPORTADOR", 260), col("CNPJ", "CNPJ", 130),
                         col("MUNIC", "MUNICÍPIO", 140), col("UF", "UF", 35)});
}

SearchSpec pesqserv()
{
    // INDICE and DESC_FRETE go through num() to share one number format; the typed text searches
    // DESCRICAO only.
    return simpleSearch(
        QStringLiteral("TF_Pesqserv"), QStringLiteral("Pesquisa de Serviços"), QStringLiteral("SERVICO"),
        QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"),
        QStringLiteral("SELECT * FROM SERVICO ORDER BY DESCRICAO"),
        {col("CODIGO", "CODIGO", 60), col("DESCRICAO", "DESCRICAO", 280), col("UM", "UM", 40),
         num("INDICE", "INDICE", "##########,0.00", 70), num("DESC_FRETE", "D_F", "##########,0.00", 60)});
}

SearchSpec pesqmod()
{
    // The same table, caption and columns as pesqtmd(); only the form name tells the two apart, so
    // a change made to one list does not reach the other.
    return descriptionSearch("TF_Pesqmod", "Pesquisa de Serviços", "MODULO_TIT");
}

SearchSpec pesqtmd()
{
    return descriptionSearch("TF_Pesqtmd", "Pesquisa de Serviços", "MODULO_TIT");
}

SearchSpec pesqfun(const QString& pesqfunModo)
{
    SearchSpec s = simpleSearch(QStringLiteral("TF_Pesqfun"), QStringLiteral("Pesquisa de Funcionários"),
                                QStringLiteral("FUNCIONARIOS"), QStringLiteral("NOME"), QStringLiteral("NOME"),
                                QStringLiteral("Select * from Funcionarios Order By Nome"),
                                {col("CODIGO", "CÓDIGO", 70), col("NOME", "NOME", 300)});
    // Only the opening list is replaced; the typed search from simpleSearch() stays. Typing and
    // then clearing the box therefore does not bring the sector list back: the pattern "%%" lists
    // every employee with a name.
    if (pesqfunModo == QLatin1String("2"))
        s.listSql = [](int) { return QStringLiteral("SELECT * FROM FUNCIONARIOS WHERE SETOR = '1'"); };
    return s;
}

SearchSpec pesqarq()
{
    SearchSpec s;
    s.formName = QStringLiteral("TF_Pesqarq");
    s.title = QStringLiteral("Pesquisa de Arquitetos");
    s.columns = {col("CODIGO", "CÓDIGO", 60), col("DESCRICAO", "NOME", 280), col("TELEFONE", "TELEFONE", 120),
                 col("CELULAR", "CELULAR", 120)};
    // Option 0 is "Ativo" and 1 "Inativo", the numbers tested below. listOnOption keeps its
    // default of true, so selecting a button runs listSql again and shows that group's whole list,
    // even with text still in the box.
    s.options = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    s.listSql = [](int option) {
        return option == 1 ? QStringLiteral("Select * from ARQUITETO where INATIVO = 'X' Order By DESCRICAO")
                           : QStringLiteral("Select * from ARQUITETO where INATIVO is NULL Order By DESCRICAO");
    };
    // The typed search stays within the selected group: with "Ativo" selected, "ana" finds only
    // architects whose INATIVO is null.
    s.typedSql = [](int option) {
        return option == 1 ? QStringLiteral(
                                 "SELECT * FROM ARQUITETO WHERE UPPER(DESCRICAO) LIKE :N and not INATIVO is null "
                                 "Order By DESCRICAO")
                           : QStringLiteral(
                                 "SELECT * FROM ARQUITETO WHERE UPPER(DESCRICAO) LIKE :N and INATIVO is null "
                                 "Order By DESCRICAO");
    };
    return s;
}

}  // namespace registers
