#include "kit/ui/BoxColumns.h"

#include "kit/db/ColumnWidth.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the window, then of the box.
constexpr BoxColumn kBoxColumns[] = {
    {"TF_Boletim", "Edit3", "BOLETIM", "CLIENTE"},
    {"TF_Boletim", "Edit4", "BOLETIM", "ENDERECO"},
    {"TF_Boletim", "Edit5", "BOLETIM", "VENDEDOR"},
    {"TF_Bpagar01", "Edit3", "PRED", "DOCUMENTO"},
    {"TF_Bpagar01", "Edit4", "CAIXA", "NUMD"},
    {"TF_Cadcheq", "Edit2", "CHEQUES", "N_BANCO"},
    {"TF_Cadcheq", "Edit3", "CHEQUES", "EMITENTE"},
    {"TF_Cadcheq", "Edit4", "CHEQUES", "BANCO"},
    {"TF_Cadcheq", "Edit5", "CHEQUES", "AGENCIA"},
    {"TF_Cadcheq", "Edit6", "CHEQUES", "CONTA"},
    {"TF_Cadcheq", "Edit7", "CHEQUES", "DOCUMENTO"},
    {"TF_Consped", "DBEdit1", "MOVIMENTO", "ENDERECO"},
    {"TF_Consped", "DBEdit2", "MOVIMENTO", "CIDADE"},
    {"TF_Consped", "DBEdit3", "MOVIMENTO", "BAIRRO"},
    {"TF_Consped", "DBEdit4", "MOVIMENTO", "UF"},
    {"TF_Consped", "DBEdit5", "MOVIMENTO", "TELEFONE"},
    {"TF_Consped", "DBEdit6", "MOVIMENTO", "OBRA"},
    {"TF_Consped", "DBEdit7", "MOVIMENTO", "CONTATO"},
    {"TF_Consped", "DBEdit8", "MOVIMENTO", "ENGENHEIRO"},
    {"TF_Consped", "Edit3", "MOVIMENTO", "COMENTARIO"},
    {"TF_Consped", "Edit6", "MOVIMENTO1", "COD_PRODUTO"},
    {"TF_Consped", "Edit7", "MOVIMENTO1", "DESCRICAO"},
    {"TF_ContasP", "Edit2", "CONTASP", "NUMD"},
    {"TF_ContasP", "Edit3", "CONTASP", "HIST1"},
    {"TF_ContasP", "Edit4", "CONTASP", "PLCON"},
    {"TF_ContasP", "Edit5", "CONTASP", "CODFOR"},
    {"TF_Entra", "Edit1", "ENTRADA", "N_NOTA"},
    {"TF_Entra", "edCFOP", "ENTRADA", "CFOP"},
    {"TF_Entra", "edCLASSFISCAL", "ENTRADA", "CLASSFISCAL"},
    {"TF_Entra", "edCODTRIBU", "ENTRADA", "CODTRIBU"},
    {"TF_Entra", "edIEST", "ENTRADA", "IEST"},
    {"TF_Entra", "edNAT_OPER", "ENTRADA", "NAT_OPER"},
    {"TF_Entra", "edNOMETRANS", "ENTRADA", "NOMETRANS"},
    {"TF_Entra", "edPLACA", "ENTRADA", "PLACA"},
    {"TF_Entra", "edPORCONTA", "ENTRADA", "PORCONTA"},
    {"TF_Entra", "edUF", "ENTRADA", "UF"},
    {"TF_Entrada", "Edit4", "ENTRADA", "PRAZO_PGTO"},
    {"TF_Entrada", "Edit5", "ENTRADA", "CONDI_PGTO"},
    {"TF_ExcelKv", "Edit4", "PRODUTOS", "LINHA"},
    {"TF_ExcelQD", "Edit4", "PRODUTOS", "LINHA"},
    {"TF_Excels", "Edit4", "PRODUTOS", "LINHA"},
    {"TF_Lanchec", "Edit2", "CHEQUES", "N_BANCO"},
    {"TF_Lanchec", "Edit3", "CHEQUES", "EMITENTE"},
    {"TF_Lanchec", "Edit4", "CHEQUES", "BANCO"},
    {"TF_Lanchec", "Edit5", "CHEQUES", "AGENCIA"},
    {"TF_Lanchec", "Edit6", "CHEQUES", "CONTA"},
    {"TF_Lanchec", "Edit7", "CHEQUES", "DOCUMENTO"},
    {"TF_Lanrea", "Edit3", "CONTASA", "CONTABIL"},
    {"TF_Lanrec", "Edit3", "CONTASR", "CONTABIL"},
    {"TF_Mdcontas", "Edit10", "CONTASP", "PLCON"},
    {"TF_Modlanc", "Edit1", "CAIXA", "HIST"},
    {"TF_Modlanc", "Edit2", "CAIXA", "HIST1"},
    {"TF_Movestoque", "Edit4", "MOVESTOQUE", "HISTORICO"},
    {"TF_Ordentr", "Edit3", "MOVIPRO1", "OBS"},
    {"TF_Ordprod", "Edit3", "MOVIMENTO1", "OBS"},
    {"TF_Parametro", "edtDOCIE", "PARAM", "DOCIE"},
    {"TF_Parametro", "edtHIST_COB1", "PARAM", "HIST_COB1"},
    {"TF_Parametro", "edtHIST_COB2", "PARAM", "HIST_COB2"},
    {"TF_Parametro", "edtHIST_COB3", "PARAM", "HIST_COB3"},
    {"TF_Parametro", "edtHIST_COB4", "PARAM", "HIST_COB4"},
    {"TF_Parametro", "edtTITULO_COB", "PARAM", "TITULO_COB"},
    {"TF_Pginstal", "Edit2", "CAIXA", "NUMD"},
    {"TF_Recebimento", "Edit10", "X_CHEQUES", "DOCUMENTO"},
    {"TF_Recebimento", "Edit11", "X_CHEQUES", "EMITENTE"},
    {"TF_Recebimento", "Edit3", "CONTASA1", "HISTORICO"},
    {"TF_Recebimento", "Edit6", "X_CHEQUES", "BANCO"},
    {"TF_Recebimento", "Edit7", "X_CHEQUES", "N_BANCO"},
    {"TF_Recebimento", "Edit8", "X_CHEQUES", "AGENCIA"},
    {"TF_Recebimento", "Edit9", "X_CHEQUES", "CONTA"},
    {"TF_Recibos", "Edit2", "RECIBO", "CLIENTE"},
    {"TF_Recibos", "Edit5", "RECIBO", "EMITENTE"},
    {"TF_Recibos", "Edit6", "RECIBO", "CPF_CNPJ"},
    {"TF_Remoto", "Edit1", "USUARIOS", "ALIAS_REMOTO"},
    {"TF_Transfere", "Edit3", "CAIXA", "HIST1"},
    {"TF_Transfere", "Edit4", "CAIXA", "NUMD"},
    {"TF_Vendas", "Edit2", "MOVIMENTO", "NOMCLI"},
    {"TF_Vendas", "Edit25", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas", "Edit27", "X_MOVITEMP", "COD_PRODUTO"},
    {"TF_Vendas_and", "Edit2", "MOVENTREGA", "NOMCLI"},
    {"TF_Vendas_and", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas_mod", "Edit17", "X_MOVITEMP", "UN"},
    {"TF_Vendas_mod", "Edit4", "X_MOVITEMP", "UM"},
    {"TF_Vendas_mod", "Edit5", "MODULO1", "CODCLI"},
    {"TF_Vendas_mod", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas_rm", "Edit10", "MOVENTREGA", "PLACA"},
    {"TF_Vendas_rm", "Edit15", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas_rm", "Edit17", "X_MOVITEMP", "UN"},
    {"TF_Vendas_rm", "Edit2", "MOVENTREGA", "NOMCLI"},
    {"TF_Vendas_rm", "Edit3", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas_rm", "Edit4", "X_MOVITEMP", "UM"},
    {"TF_Vendas_rm", "Edit5", "MOVENTREGA", "CODCLI"},
    {"TF_Vendas_rm", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas_rmd", "Edit10", "MOVENTREGA", "PLACA"},
    {"TF_Vendas_rmd", "Edit15", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas_rmd", "Edit17", "X_MOVITEMP", "UN"},
    {"TF_Vendas_rmd", "Edit2", "MOVENTREGA", "NOMCLI"},
    {"TF_Vendas_rmd", "Edit3", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas_rmd", "Edit4", "X_MOVITEMP", "UM"},
    {"TF_Vendas_rmd", "Edit5", "MOVENTREGA", "CODCLI"},
    {"TF_Vendas_rmd", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TfrmCompraDados", "edtCOMCHAVENFE", "COMPRA", "COMCHAVENFE"},
    {"TfrmCompraDados", "edtCOMDOCUMENTO", "COMPRA", "COMDOCUMENTO"},
    {"TfrmCompraDados", "edtCOMEMITENTEBAIRRO", "COMPRA", "COMEMITENTEBAIRRO"},
    {"TfrmCompraDados", "edtCOMEMITENTECEP", "COMPRA", "COMEMITENTECEP"},
    {"TfrmCompraDados", "edtCOMEMITENTECODMUNICIPIO", "COMPRA", "COMEMITENTECODMUNICIPIO"},
    {"TfrmCompraDados", "edtCOMEMITENTECOMPL", "COMPRA", "COMEMITENTECOMPL"},
    {"TfrmCompraDados", "edtCOMEMITENTEENDERECO", "COMPRA", "COMEMITENTEENDERECO"},
    {"TfrmCompraDados", "edtCOMEMITENTEFANTASIA", "COMPRA", "COMEMITENTEFANTASIA"},
    {"TfrmCompraDados", "edtCOMEMITENTEMUNICIPIO", "COMPRA", "COMEMITENTEMUNICIPIO"},
    {"TfrmCompraDados", "edtCOMEMITENTENOME", "COMPRA", "COMEMITENTENOME"},
    {"TfrmCompraDados", "edtCOMEMITENTENUMERO", "COMPRA", "COMEMITENTENUMERO"},
    {"TfrmCompraDados", "edtCOMEMITENTEUF", "COMPRA", "COMEMITENTEUF"},
    {"TfrmCompraDados", "edtCOMNATOPERNFE", "COMPRA", "COMNATOPERNFE"},
    {"TfrmCompraDados", "edtCOMPROTOCOLOAUTORIZANFE", "COMPRA", "COMPROTOCOLOAUTORIZANFE"},
    {"frmConfig", "edtDOCIE", "PARAM", "DOCIE"},
    {"frmConfig", "edtHIST_COB1", "PARAM", "HIST_COB1"},
    {"frmConfig", "edtHIST_COB2", "PARAM", "HIST_COB2"},
    {"frmConfig", "edtHIST_COB3", "PARAM", "HIST_COB3"},
    {"frmConfig", "edtHIST_COB4", "PARAM", "HIST_COB4"},
    {"frmConfig", "edtTITULO_COB", "PARAM", "TITULO_COB"},
    {"frmPagarDadosAdd", "edtPlanoContas", "CONTASP", "PLCON"},
};

kit::db::Database* g_database = nullptr;

// Widths read once per column while the database stays the same.
QHash<QString, int>& widths()
{
    static QHash<QString, int> known;
    return known;
}

int widthOf(const BoxColumn& c)
{
    const QString key = QLatin1String(c.table) + u'.' + QLatin1String(c.column);
    auto it = widths().find(key);
    if (it == widths().end())
        it = widths().insert(key,
                             kit::db::textColumnWidth(*g_database, QLatin1String(c.table), QLatin1String(c.column)));
    return *it;
}

QLineEdit* textBox(QWidget& form, const char* name)
{
    QWidget* w = form.findChild<QWidget*>(QLatin1String(name));
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return nullptr;
}

}  // namespace

const BoxColumn* boxColumnsBegin()
{
    return std::begin(kBoxColumns);
}

const BoxColumn* boxColumnsEnd()
{
    return std::end(kBoxColumns);
}

void setBoxColumnsDatabase(kit::db::Database* db)
{
    if (db == g_database)
        return;
    g_database = db;
    widths().clear();
}

kit::db::Database* boxColumnsDatabase()
{
    return g_database;
}

void limitBoxesToColumns(QWidget& form, const QString& name)
{
    if (!g_database)
        return;
    for (const BoxColumn* c = boxColumnsBegin(); c != boxColumnsEnd(); ++c) {
        if (name != QLatin1String(c->window))
            continue;
        QLineEdit* box = textBox(form, c->box);
        const int width = widthOf(*c);
        // A box the form already keeps shorter stays so.
        if (box && width > 0 && box->maxLength() > width)
            box->setMaxLength(width);
    }
}

}  // namespace kit::ui
