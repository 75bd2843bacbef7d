/*
 * Binds each data set of the sales form to one of four transactions and opens, repositions and
 * closes them. The constructor fixes what must hold before any opening: update tables, the RTPED
 * key and the filter over hidden rows. openLists then loads the lists and the scratch rows, while
 * the header and the RT rows wait for openHeader and openRtPed with a document code. Lookups go
 * through standInCatalogue, which reads the catalogue again when a code is missing.
 */
#include "sales/form/SalesData.h"

#include "registers/products/ProductColumns.h"

#include "kit/db/Query.h"

namespace sales {

// Members are built in the order the header declares them, so the transactions must stay declared
// ahead of the scratch tables and data sets that take them here.
SalesData::SalesData(kit::db::Database& db, int user)
    : IBTransaction1(db),
      Transtemp(db),
      Transerv(db),
      Conexao(db),
      scratch(Transtemp, user),
      QY_MOVIMENTO(Conexao),
      QY_MOVIMENTO1(Conexao),
      tMovitemp(Transtemp),
      tParcetemp(Transtemp),
      tMpgto(Transtemp),
      Qy_X_Hamb(Transtemp),
      Qy_Hamb(IBTransaction1),
      tAmbiente(Transtemp),
      tMovitemp1(Transtemp),
      tMovitemp2(Transtemp),
      tMovitemp3(Transtemp),
      tMovitemp4(Transtemp),
      Qy_Orcatemp(Transtemp),
      Qy_Param(IBTransaction1),
      Qy_Texto(IBTransaction1),
      Qy_Financa(IBTransaction1),
      Qy_Cliente(IBTransaction1),
      Qy_Funciona(IBTransaction1),
      Qy_Funciona1(IBTransaction1),
      Qy_Arquiteto(IBTransaction1),
      Qy_Produtos(IBTransaction1),
      Qy_Servico(IBTransaction1),
      Qy_Item(IBTransaction1),
      Qy_Ambientes(IBTransaction1),
      Qy_Local(IBTransaction1),
      Qy_ContasR(IBTransaction1),
      Qy_COMISSOES(IBTransaction1),
      Qy_Comiarq(IBTransaction1),
      Qy_Dolar(IBTransaction1),
      Qy_Euro(IBTransaction1),
      Qy_Rt(IBTransaction1),
      Qy_RtPed(IBTransaction1),
      Qy_Arq(IBTransaction1),
      Qy_Obra(IBTransaction1),
      Qy_Colocacao(IBTransaction1),
      Qy_Usuario(IBTransaction1),
      tFpgto(IBTransaction1),
      Fpgto1(IBTransaction1),
      Fpgto2(IBTransaction1),
      Q_Fpgto(IBTransaction1),
      Qy_MatCli(IBTransaction1),
      Qy_PRODUCAO(IBTransaction1),
      Qy_Moventrega(Transerv),
      Qy_Moventrega1(Transerv),
      Qy_Met(Transerv),
      db_(db)
{
    QY_MOVIMENTO.setUpdateTable(QStringLiteral("MOVIMENTO"), {QStringLiteral("CODIGO")});
    // Set once here; openHeader only binds another code to it.
    QY_MOVIMENTO.setSql(QStringLiteral("select * from MOVIMENTO where CODIGO = :codigo"));
    Qy_RtPed.setUpdateTable(QStringLiteral("RTPED"), {QStringLiteral("CODIGO")});
    // A new row without a code draws its key from the generator just before it is posted; a code
    // already filled in is kept, and edited rows are left alone.
    Qy_RtPed.beforePost = [](kit::db::DataSet& d) {
        if (d.state() == kit::db::DataSet::State::Insert && d.value(QStringLiteral("CODIGO")).isNull())
            d.setValue(QStringLiteral("CODIGO"), QVariant::fromValue<qint64>(kit::db::nextValue(
                                                     d.transaction(), QStringLiteral("GEN_RTPED_ID"))));
    };
    // The filter looks the codes up in rtPedHidden_ through the captured object, which works
    // because a SalesData cannot be copied.
    Qy_RtPed.setFilter([this](const kit::db::DataSet& d, int raw) {
        return !rtPedHidden_.contains(d.rawValue(raw, QStringLiteral("CODIGO")).toLongLong());
    });
    ScratchTables::writable(tMovitemp, ScratchTable::Items);
    ScratchTables::writable(tParcetemp, ScratchTable::Instalments);
    ScratchTables::writable(tMpgto, ScratchTable::Instalments);
    ScratchTables::writable(Qy_X_Hamb, ScratchTable::RoomTexts);
}

namespace {

void reopen(kit::db::DataSet& ds, const QString& sql, const QVariantMap& params = {})
{
    ds.close();
    ds.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        ds.bind(it.key(), it.value());
    ds.open();
}

}  // namespace

// Takes the record from Qy_Param as it stands, without running the query again; reopen the data
// set first to pick up a stored change.
void SalesData::readParams()
{
    params_ = SalesParams::fromRow(Qy_Param);
}

void SalesData::openLists()
{
    reopen(Qy_Param, QStringLiteral("select * from PARAM"));
    // Must follow the opening of Qy_Param, whose row it reads.
    readParams();
    reopen(Qy_Texto, QStringLiteral("select * from TEXTOS"));
    reopen(Qy_Financa, QStringLiteral("select * from TAB_FINANCA"));
    reopen(Qy_Funciona1, QStringLiteral("select * from FUNCIONARIOS where SETOR = '6' order by NOME"));
    reopen(Qy_Arquiteto, QStringLiteral("select * from ARQUITETO where INATIVO is null order by DESCRICAO"));
    reopen(Qy_Ambientes, QStringLiteral("select * from AMBIENTES order by DESCRICAO"));
    reopen(Qy_Local, QStringLiteral("select * from LOCALIDADE order by DESCRICAO"));
    reopen(Qy_Dolar, QStringLiteral("select * from DOLAR order by DATA, CODIGO"));
    reopen(Qy_Euro, QStringLiteral("select * from EURO order by DATA, CODIGO"));
    reopen(Qy_Rt, QStringLiteral("select * from TAB_RT"));
    // The same table as Qy_Servico on a data set of its own, so moving in one list leaves the
    // other's row where it was.
    reopen(Qy_Item, QStringLiteral("select * from SERVICO"));
    reopen(tFpgto, QStringLiteral("select * from TABDESH order by CODIGO"));
    reopen(Q_Fpgto, QStringLiteral("select * from TABDESH"));
    // Fpgto1 and Fpgto2 split TABDESH by PLCON: a row holding neither 'X' nor null is in neither,
    // but still in tFpgto.
    reopen(Fpgto1, QStringLiteral("select * from TABDESH where PLCON = 'X' order by CODIGO"));
    reopen(Fpgto2, QStringLiteral("select * from TABDESH where PLCON is null order by CODIGO"));
    openCatalogue();
    openClient({});
    openSellers();
    scratch.openItems(tMovitemp);
    scratch.openInstalments(tParcetemp);
    scratch.openInstalments(tMpgto);
    scratch.openRoomTexts(Qy_X_Hamb);
}

void SalesData::openSellers(bool specialTableOnly)
{
    reopen(Qy_Funciona,
           specialTableOnly
               ? QStringLiteral("select * from FUNCIONARIOS where SETOR = '1' and TBES = 'S' order by NOME")
               : QStringLiteral("select * from FUNCIONARIOS where SETOR = '1' order by NOME"));
}

void SalesData::openClient(const QString& number)
{
    const QString n = number.trimmed();
    // Empty text binds 0, and so does text that is not a number, since toInt then yields 0.
    reopen(Qy_Cliente, QStringLiteral("select * from CLIENTES where CLI_NUMERO = :numero"),
           {{QStringLiteral("numero"), n.isEmpty() ? 0 : n.toInt()}});
}

void SalesData::openHeader(int codigo)
{
    QY_MOVIMENTO.close();
    QY_MOVIMENTO.bind(QStringLiteral("codigo"), codigo);
    QY_MOVIMENTO.open();
}

// Nothing is deleted here: the code joins the hidden list, which hiddenRtPedRows hands out until
// openRtPed empties it.
void SalesData::hideRtPedRow(qint64 row)
{
    rtPedHidden_ << row;
    // The same condition as in the constructor, set anew after the list has grown; a change to one
    // belongs in both.
    Qy_RtPed.setFilter([this](const kit::db::DataSet& d, int raw) {
        return !rtPedHidden_.contains(d.rawValue(raw, QStringLiteral("CODIGO")).toLongLong());
    });
}

void SalesData::openRtPed(int document)
{
    // Hidden codes belong to the document shown before, so whoever still needs them must read them
    // before this call.
    rtPedHidden_.clear();
    Qy_RtPed.close();
    Qy_RtPed.setSql(QStringLiteral("select * from RTPED where C_VENDA = :venda order by CODIGO"));
    Qy_RtPed.bind(QStringLiteral("venda"), document);
    Qy_RtPed.open();
}

void SalesData::openCatalogue()
{
    // The column list leaves the picture out, so code working on Qy_Produtos cannot expect that
    // column.
    reopen(Qy_Produtos,
           QStringLiteral("select %1 from PRODUTOS").arg(registers::productColumnsWithoutPicture(IBTransaction1)));
    reopen(Qy_Servico, QStringLiteral("select * from SERVICO order by DESCRICAO"));
}

// Tries the rows already loaded first, so the costly reading happens only for a missing code or a
// closed list.
bool SalesData::standInCatalogue(kit::db::DataSet& list, const QVariant& code, CatalogueRun* run)
{
    if (list.isActive() && list.locate(QStringLiteral("CODIGO"), code))
        return true;
    if (run) {
        // With codes 7 and 8 both missing in one run, 7 triggers the reading and 8 is then refused
        // after a search of the fresh rows alone.
        if (run->readAgain)
            return false;
        run->readAgain = true;
    }
    // Reads only Qy_Produtos and Qy_Servico again; another data set passed as the list would gain
    // no rows from it.
    openCatalogue();
    return list.locate(QStringLiteral("CODIGO"), code);
}

// The list is kept by hand, so a data set added to the class must be added here too. The
// parameters and the hidden RT codes outlive the closing.
void SalesData::closeAll()
{
    for (kit::db::DataSet* ds :
         {&QY_MOVIMENTO,  &QY_MOVIMENTO1,  &tMovitemp,    &tParcetemp,  &tMpgto,       &Qy_X_Hamb,    &Qy_Hamb,
          &tAmbiente,     &tMovitemp1,     &tMovitemp2,   &tMovitemp3,  &tMovitemp4,   &Qy_Orcatemp,  &Qy_Param,
          &Qy_Texto,      &Qy_Financa,     &Qy_Cliente,   &Qy_Funciona, &Qy_Funciona1, &Qy_Arquiteto, &Qy_Produtos,
          &Qy_Servico,    &Qy_Item,        &Qy_Ambientes, &Qy_Local,    &Qy_ContasR,   &Qy_COMISSOES, &Qy_Comiarq,
          &Qy_Dolar,      &Qy_Euro,        &Qy_Rt,        &Qy_RtPed,    &Qy_Arq,       &Qy_Obra,      &Qy_Colocacao,
          &Qy_Usuario,    &tFpgto,         &Fpgto1,       &Fpgto2,      &Q_Fpgto,      &Qy_MatCli,    &Qy_PRODUCAO,
          &Qy_Moventrega, &Qy_Moventrega1, &Qy_Met})
        ds->close();
}

}  // namespace sales
