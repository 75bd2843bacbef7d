/*
 * Computes a client's instalments with interest, lists them with their totals and prints the
 * result. The client and document are fixed when the window is built; BitBtn1Click() gathers the
 * request, runs the processing and reopens the user's rows. The totals it keeps in totals_ fill
 * the edits and later go to the report, so printing needs a processed list first.
 */
#include "sales/consult/U_SitFinc.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_SitFinc.h"

#include "sales/consult/U_Sitfinc1.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"

namespace sales::consult {

TF_SitFinc::TF_SitFinc(QWidget* parent, OpenedFrom from, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_SitFinc>()),
      IBTransaction1(ctx.database()),
      Qy_Receber(IBTransaction1),
      ctx_(ctx),
      doc_(noteDocument(from))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(from == OpenedFrom::Consultation ? QStringLiteral("TF_SitFinc") : QStringLiteral("TF_Sitfin"));
    // Rows are filtered by user, so each user code sees its own. The query is only prepared here;
    // the grid stays empty until BitBtn1Click() binds the user and opens it.
    Qy_Receber.setSql(QStringLiteral("select * from X_PAREC where USUARIO = :u order by CODIGO"));
    auto* model = new kit::db::DataSetModel(&Qy_Receber, this);
    const QString money = QStringLiteral("###########,0.00");
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString date = QStringLiteral("dd/MM/yyyy");
    model->setColumns(
        {{QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 200, {}},
         {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 70, {}, right},
         {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, date},
         {QStringLiteral("VCTO"), QStringLiteral("VCTO"), 80, date},
         {QStringLiteral("PARCELA"), QStringLiteral("PARCELA"), 90, money, right},
         {QStringLiteral("JUROS"), QStringLiteral("JUROS"), 80, money, right},
         {QStringLiteral("DESCONTO"), QStringLiteral("DESCONTO"), 80, QStringLiteral("########,0.00"), right},
         {QStringLiteral("VL_PAGO"), QStringLiteral("VL_PAGO"), 90, money, right},
         {QStringLiteral("VL_PAGAR"), QStringLiteral("VL_PAGAR"), 90, money, right},
         {QStringLiteral("DT_PGTO"), QStringLiteral("DT_PGTO"), 80, date}});
    model->setRowBackground([](const kit::db::DataSet&, int row) -> std::optional<QColor> {
        // Rows count from 0, so the second, fourth and so on are tinted; the others keep the
        // grid's own background.
        if (row % 2)
            return QColor(0xEE, 0xF4, 0xFF);
        return std::nullopt;
    });
    ui->EvDBGrid3D1->setDataSetModel(model);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->Button1, this, [this] { Button1Click(); });
}

TF_SitFinc::~TF_SitFinc() = default;

void TF_SitFinc::BitBtn1Click()
{
    SituationRequest r;
    r.client = doc_.clientCode;
    r.document = doc_.pedido;
    r.onlyDocument = ui->RadioButton2->isChecked();
    {
        // Only the PARAM row with the lowest CODIGO counts. If the table is empty, the request
        // keeps its default interest settings.
        kit::db::Query p(IBTransaction1, QStringLiteral("select first 1 C_JUROS, JUROS from PARAM order by CODIGO"));
        p.open();
        if (!p.eof()) {
            // Only the text "1" turns daily interest on; other values, such as "0", leave it off.
            r.dailyInterest = p.field(0).asString() == QLatin1String("1");
            r.rate = p.field(1).asDouble();
        }
    }
    r.user = ctx_.userCode.toInt();
    // The list is closed while the processing runs on the database and opened again afterwards, so
    // the grid shows the rows of this run beside the totals of this run.
    Qy_Receber.close();
    totals_ = processSituation(ctx_.database(), r);
    Qy_Receber.bind(QStringLiteral("u"), r.user);
    Qy_Receber.open();
    Qy_Receber.first();
    ui->RealEdit1->setMoney(totals_.parcela);
    ui->RealEdit4->setMoney(totals_.juros);
    ui->RealEdit5->setMoney(totals_.desconto);
    ui->RealEdit2->setMoney(totals_.pagamento);
    ui->RealEdit3->setMoney(totals_.aberto);
}

void TF_SitFinc::Button1Click()
{
    // True before the first processing as well as when it found no instalments; both end with the
    // message and no preview.
    if (!Qy_Receber.isActive() || Qy_Receber.isEmpty()) {
        kit::ui::prompts().information(kSemDadosImpressao);
        return;
    }
    // The report is a local object over the window's own data set, so it exists only until this
    // method returns.
    TF_Sitfinc1 print(Qy_Receber, doc_.clientCode, doc_.client, totals_);
    kit::report::preview(print, this);
}

}  // namespace sales::consult
