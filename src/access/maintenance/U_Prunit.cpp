/*
 * Shows one user's X_MOVITEMP rows above the PRODUTOS rows whose VL_VENDA is zero or less, and
 * runs fillZeroPrices on a button. The user is settled once, in the constructor, and both the
 * upper query and the run rest on it. The queries open at the first show and are read again after
 * a run.
 */
#include "access/maintenance/U_Prunit.h"

#include "ui_U_Prunit.h"

#include "access/maintenance/OrderCorrections.h"
#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "shell/Dm.h"
#include "shell/ScratchTables.h"
#include "shell/Session.h"

namespace admin::maintenance {

namespace {

// Gives 0 when there is no session, a number the button refuses.
int sessionUser()
{
    const shell::Session* s = shell::currentSession();
    return s ? s->userNumber() : 0;
}

}  // namespace

// A userNumber of 0 or more is taken as given; a negative one, such as the default -1, falls back
// to the session's user.
TF_Prunit::TF_Prunit(QWidget* parent, int userNumber)
    : QDialog(parent),
      IBTransaction1(shell::dm->database(), kit::db::EndAction::Rollback),
      Movtemp(IBTransaction1),
      Qy_Produtos(IBTransaction1),
      ui(std::make_unique<Ui::TF_Prunit>()),
      user_(userNumber >= 0 ? userNumber : sessionUser()),
      work_(&Movtemp),
      products_(&Qy_Produtos)
{
    ui->setupUi(this);
    Movtemp.setSql(
        QStringLiteral("select COD1, DATA, COD_PRODUTO, DESCRICAO, PRECO_UNIT from X_MOVITEMP "
                       "where USUARIO = :u order by COD_PRODUTO"));
    Movtemp.bind(QStringLiteral("u"), shell::apartUserNumber(user_));
    // A null VL_VENDA does not satisfy the comparison, so such a product is not listed.
    Qy_Produtos.setSql(
        QStringLiteral("select CODIGO, DESCRICAO, VL_VENDA from PRODUTOS where VL_VENDA <= 0 "
                       "order by CODIGO"));
    const QString price = QStringLiteral("#,##0.00");
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    work_.setColumns({{QStringLiteral("DATA"), QStringLiteral("DATA"), 90, QStringLiteral("dd/MM/yyyy")},
                      {QStringLiteral("COD_PRODUTO"), QStringLiteral("COD_PRODUTO"), 90},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 300},
                      {QStringLiteral("PRECO_UNIT"), QStringLiteral("PRECO_UNIT"), 100, price, right}});
    products_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 80},
                          {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 320},
                          {QStringLiteral("VL_VENDA"), QStringLiteral("VL_VENDA"), 100, price, right}});
    ui->DBGrid1->setDataSetModel(&work_);
    ui->DBGrid2->setDataSetModel(&products_);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Prunit::BitBtn1Click);
}

TF_Prunit::~TF_Prunit() = default;

void TF_Prunit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the opens, so an open that fails is not tried again at the next show.
    shown_ = true;
    kit::ui::guarded([this] {
        Movtemp.open();
        Qy_Produtos.open();
    });
}

void TF_Prunit::BitBtn1Click()
{
    if (user_ <= 0)
        throw kit::db::DbError(QStringLiteral("Nenhum usuário está conectado."));
    ui->ProgressBar1->setValue(0);
    fillZeroPrices(shell::dm->database(), user_, [this](int done, int total) {
        // QProgressBar ignores a value outside its range, so the total goes first: 150 of 300
        // would be dropped while the maximum is still 100.
        ui->ProgressBar1->setMaximum(total);
        ui->ProgressBar1->setValue(done);
    });
    Movtemp.refresh();
    Qy_Produtos.refresh();
}

}  // namespace admin::maintenance
