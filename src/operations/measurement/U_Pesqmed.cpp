/*
 * Lets the user find a document in Movimento and hands it to the measurement agenda. Three
 * datasets share one transaction: Qy_Movimento lists the documents, while Qy_Movimento1 and
 * tOrdmed hold the items and bookings of its current row, looked up by CODIGO. A search replaces
 * the document list, and each change of current row goes through documentChosen, which reopens
 * both details. Closing by any route ends in done, which writes the current document into the
 * agenda's fields before the dialog goes away.
 */
#include "operations/measurement/U_Pesqmed.h"

#include "ui_U_Pesqmed.h"

#include "operations/measurement/U_Medicao.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/RowFollow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include "kit/ui/EnterNavigation.h"

namespace operations::measurement {

namespace {

void gridOver(kit::ui::DbGrid* g, kit::db::DataSet* ds, const QVector<kit::db::GridColumn>& cols)
{
    auto* m = new kit::db::DataSetModel(ds, g);
    m->setColumns(cols);
    g->setDataSetModel(m);
}

// Field names are plain ASCII, but titles such as "NÚMERO" carry accents, so they are decoded as
// UTF-8. A column given without a width, such as OBRA, gets 100.
kit::db::GridColumn col(const char* field, const char* title, int width = 100)
{
    return {QLatin1String(field), QString::fromUtf8(title), width};
}

}  // namespace

// The transaction is built in the initializer list because the datasets created in the body are
// constructed on it. It is separate from whatever transaction the agenda itself works in.
TF_Pesqmed::TF_Pesqmed(AgendaForm* agenda, const QString& name)
    : QDialog(agenda),
      ui(std::make_unique<Ui::TF_Pesqmed>()),
      agenda_(agenda),
      tr_(std::make_unique<kit::db::Transaction>(agenda->context().database()))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // Set after setupUi so that the name given by the caller is the one that stays, since one form
    // serves several names.
    setObjectName(name);
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    Panel1 = ui->Panel1;
    SpeedButton1 = ui->SpeedButton1;
    EvDBGrid3D1 = ui->EvDBGrid3D1;
    DBGrid2 = ui->DBGrid2;
    DBGrid1 = ui->DBGrid1;
    Qy_Movimento = new kit::db::DataSet(*tr_, this);
    Qy_Movimento1 = new kit::db::DataSet(*tr_, this);
    tOrdmed = new kit::db::DataSet(*tr_, this);
    gridOver(EvDBGrid3D1, Qy_Movimento,
             {col("OP", "PER", 40), col("CODIGO", "NÚMERO", 70), col("CONTRATO", "N. ORIGEM", 80),
              col("NOMCLI", "CLIENTE", 200), col("OBRA", "OBRA"), col("ENDERECO", "ENDERECO", 200),
              col("CIDADE", "CIDADE"), col("BAIRRO", "BAIRRO"), col("DATA", "DATA", 90), col("ARQUITETO", "ARQUITETO"),
              col("TIPO_ATEND", "TIPO_ATEND"), col("ENTREGA", "ENTREGA", 90), col("DESCONTO", "DESCONTO", 80),
              col("MAODEOBRA", "MAODEOBRA", 80), col("COMISSAO_ARQ", "COMISSAO_ARQ", 90),
              col("COMISSAO_VEN", "COMISSAO_VEN", 90), col("DATA_PGTO", "DATA_PGTO", 90)});
    gridOver(DBGrid2, Qy_Movimento1,
             {col("COD_PRODUTO", "CÓDIGO", 70),
              col("DESCRICAO", "DESCRIÇÃO", 250),
              col("QTDE", "QTDE", 60),
              col("COMPRIMENTO", "COMP.", 60),
              col("LARGURA", "LARG.", 60),
              col("QTDE_M2", "M2", 60),
              col("TOTAL_VISTA", "VALOR", 80),
              col("AMBIENTE", "AMBIENTE"),
              col("UM", "UM", 40),
              col("N_VENDAS", "NUMERO", 70),
              col("DATA", "DATA", 90),
              col("COND_PGTO", "COND_PGTO", 60),
              col("MARCA", "MARCA"),
              col("N_FABRICANTE", "N_FABRICANTE"),
              col("VENDEDOR", "VENDEDOR"),
              col("ICMS", "ICMS", 60),
              col("TOTAL_ICMS", "TOTAL_ICMS", 80),
              col("PRECO_UNIT", "PRECO_UNIT", 80),
              col("PRECO_VISTA", "PRECO_VISTA", 80),
              col("PRECO_PRAZO", "PRECO_PRAZO", 80),
              col("DESCONTO", "DESCONTO", 80),
              col("COMISSAO_VISTA", "COMISSAO_VISTA", 90),
              col("COMISSAO_PRAZO", "COMISSAO_PRAZO", 90),
              col("GRUPO", "GRUPO"),
              col("TIPO_ITEM", "TIPO_ITEM", 60),
              col("I_VENDAS", "I_VENDAS", 70),
              col("CODCLI", "COD. CLIENTE", 80)});
    gridOver(DBGrid1, tOrdmed,
             {col("ORCPED", "ORCPED", 70),
              col("DTANOT", "DTANOT", 90),
              col("DTMARC", "DTMARC", 90),
              col("ENDERECO", "ENDERECO", 200),
              col("NOMCLI", "NOMCLI", 200),
              col("CODCLI", "CODCLI", 70),
              col("OBS", "OBS"),
              col("FONE", "FONE"),
              col("BAIRRO", "BAIRRO"),
              col("CIDADE", "CIDADE"),
              col("MOTMED", "MOTMED"),
              col("IE", "IE", 30),
              col("CODPER", "CODPER", 60),
              col("PERFIL", "PERFIL"),
              col("COMPLEMENTO", "COMPLEMENTO"),
              col("REFERENCIA", "REFERENCIA"),
              col("CELULAR", "CELULAR"),
              col("CODCOL", "CODCOL", 60),
              col("NOMCOL", "NOMCOL"),
              col("DTCL", "DTCL", 90),
              col("CONCLUSAO", "CONCLUSAO", 90),
              col("CODEMP", "CODEMP", 60),
              col("ARQUITETO", "ARQUITETO"),
              col("FONE_AR", "FONE_AR")});

    // First list: the orders (or every document) with the last one current.
    Qy_Movimento->setSql(agenda_->CheckBox1->isChecked()
                             ? QStringLiteral("Select * from Movimento where tipo = '2' Order By Codigo")
                             : QStringLiteral("Select * from Movimento Order By Codigo"));
    Qy_Movimento->open();
    Qy_Movimento->fetchAll();
    // The list is ordered by Codigo, so the current row is the one with the highest code. If the
    // user closes the picker without choosing, this is the document that done copies.
    Qy_Movimento->last();
    // The text of both detail queries is set once here. Later openDetails changes just the value
    // of :n, so each query must keep that parameter name.
    Qy_Movimento1->setSql(QStringLiteral("Select * from Movimento1 Where N_VENDAS = :n Order By I_VENDAS"));
    tOrdmed->setSql(QStringLiteral("Select * from ORDMED where ORCPED = :n order by CODIGO"));
    // Called directly because followRow is connected further down, so the move to the last row
    // above has not filled the details.
    openDetails();

    // textEdited fires when the user types, not on setText. Code that fills these fields itself
    // must call searchByName or searchByAddress to get the search.
    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, &TF_Pesqmed::searchByName);
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, &TF_Pesqmed::searchByAddress);
    // One click may reach documentChosen both from here and through followRow below. The repeat
    // does no harm, as the details are closed and read again for the same row.
    kit::ui::onEvent(EvDBGrid3D1, &QTableView::clicked, this, [this] { documentChosen(); });
    // moving through the documents with the keys chooses as a click does
    kit::ui::onEvent(EvDBGrid3D1, &kit::ui::DbGrid::keyReleased, this, [this] { documentChosen(); });
    // and so does every other way a document becomes current (a right click,
    // a press and a release on another row, a letter, a search): the items
    // shown are those of the document the picker returns
    kit::ui::followRow(*Qy_Movimento, this, [this] { documentChosen(); });
    kit::ui::onEvent(EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    kit::ui::onEvent(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    kit::ui::onClicked(BitBtn1, this, [this] { accept(); });
    kit::ui::onClicked(BitBtn2, this, [this] { Panel1->show(); });
    kit::ui::onClicked(SpeedButton1, this, [this] { Panel1->hide(); });
}

// Defined here because the header merely forward-declares Transaction, and unique_ptr needs the
// complete type to delete it.
TF_Pesqmed::~TF_Pesqmed() = default;

void TF_Pesqmed::openDetails()
{
    // Both details are closed before the test for an empty list, so a search without matches
    // leaves no items or bookings of the previous document on show.
    Qy_Movimento1->close();
    tOrdmed->close();
    if (Qy_Movimento->isEmpty())
        return;
    const QVariant code = Qy_Movimento->field(QStringLiteral("CODIGO")).value();
    Qy_Movimento1->bind(QStringLiteral("n"), code);
    Qy_Movimento1->open();
    // ORCPED is compared with the code as text, whereas N_VENDAS above receives the value as it
    // was read.
    tOrdmed->bind(QStringLiteral("n"), code.toString());
    tOrdmed->open();
}

// The column name is joined into the SQL, so it must be a fixed name from the code, as in both
// callers; the typed text travels as a parameter. Typing "silva" binds "%SILVA%", which matches
// anywhere in the column. Clearing the field binds "%%", which still leaves out rows where the
// column is null or VALOR is not above zero.
void TF_Pesqmed::search(const QString& column, const QString& text)
{
    Qy_Movimento->close();
    Qy_Movimento->setSql(QStringLiteral("Select * From Movimento WHERE VALOR > 0 and UPPER(") + column +
                         QStringLiteral(") LIKE :N Order By Codigo"));
    Qy_Movimento->bind(QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%')));
    Qy_Movimento->open();
    Qy_Movimento->fetchAll();
    Qy_Movimento->last();
}

void TF_Pesqmed::searchByName(const QString& text)
{
    search(QStringLiteral("NOMCLI"), text);
}

void TF_Pesqmed::searchByAddress(const QString& text)
{
    search(QStringLiteral("ENDERECO"), text);
}

void TF_Pesqmed::documentChosen()
{
    openDetails();
    // After an empty search openDetails leaves tOrdmed closed, so isActive is tested before
    // isEmpty. The button shows just for documents that have bookings.
    BitBtn2->setVisible(tOrdmed->isActive() && !tOrdmed->isEmpty());
}

// Qt routes accept, reject, Escape and the window's close button through done, so cancelling
// copies the document as well.
void TF_Pesqmed::done(int r)
{
    // However the picker closes, the current document goes into the agenda.
    if (!copied_ && Qy_Movimento->isActive() && !Qy_Movimento->isEmpty()) {
        // Marked before the fields are written, so a further call to done does not overwrite what
        // the user has since changed in the agenda.
        copied_ = true;
        auto s = [this](const char* f) { return Qy_Movimento->field(QLatin1String(f)).asString(); };
        agenda_->Edit1->setText(s("NOMCLI"));
        agenda_->Edit2->setText(s("ENDERECO"));
        agenda_->Edit10->setText(s("COMPLEMENTO"));
        agenda_->Edit3->setText(s("BAIRRO"));
        agenda_->Edit4->setText(s("CIDADE"));
        agenda_->Edit5->setText(s("TELEFONE"));
        agenda_->setSeller(s("VENDEDOR"));
        agenda_->Edit13->setText(s("COLOCADOR"));
        agenda_->Edit14->setText(s("CODIGO"));
    }
    // Comes last because the base class hides the dialog and signals its end; by then the agenda
    // is already filled.
    QDialog::done(r);
}

}  // namespace operations::measurement
