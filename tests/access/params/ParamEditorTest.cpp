// The parameter editors: what a save writes from what is stored (the switch
// strings, the selectors, the interlocks run by the load), the two refusals,
// the financing row, the audit entry and the dialog's own columns.
#include "access/params/ParamEditor.h"
#include "access/params/ParamStore.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <functional>

namespace {

using admin::params::controle1Box;
using admin::params::controleBox;
using admin::params::Editor;
using admin::params::ParamEditor;
using admin::params::ParamStore;

// The moment every save in these tests is stamped with. It is fixed so that the audit text can be
// compared word for word: it comes back there as "15/03/2024 hr: 10:20:30".
const QDateTime kWhen(QDate(2024, 3, 15), QTime(10, 20, 30));

// Each test works on the single PARAM row of the fixture's database. A case goes through the real
// store and editor and is then judged by what the table holds, not by what the editor believes it
// saved.
class ParamSave : public testsupport::DbTest {
protected:
    // Stores the columns, opens the editor on them, lets `change` act as the
    // operator would, saves, and returns the stored row.
    QVariantMap saveFrom(const QVariantMap& stored, const std::function<void(ParamEditor&)>& change = {},
                         Editor which = Editor::Parametro)
    {
        // The columns must be in the table before the store opens, because the editor is loaded
        // from what the store read and the save later measures changes against it.
        store(stored);
        ParamStore st(db(), which);
        st.open();
        ParamEditor ed(which, QString());
        ed.load(st.param(), st.financa());
        // A case without an operator step passes an empty function, which tests false here. Such a
        // case shows what the load and the save do to stored values on their own.
        if (change)
            change(ed);
        // This step turns the typed text into column values and throws std::invalid_argument when
        // a count is no number, so it has to come before the save.
        const ParamEditor::Changes c = ed.changes();
        EXPECT_TRUE(st.save(c, {QStringLiteral("00001"), QStringLiteral("MARIA"), kWhen}));
        return row(QStringLiteral("PARAM"));
    }
    void store(const QVariantMap& columns)
    {
        // The column name is spliced into the statement because SQL cannot bind an identifier; the
        // value is bound. There is no where clause, so the update relies on PARAM having one row.
        // An empty map runs nothing.
        for (auto it = columns.begin(); it != columns.end(); ++it)
            exec(QStringLiteral("update PARAM set %1 = :v").arg(it.key()), {{QStringLiteral("v"), it.value()}});
    }
    QVariantMap row(const QString& table)
    {
        // The transaction only reads, so ending it with a rollback loses nothing.
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        kit::db::Query q(tr, QStringLiteral("select * from %1").arg(table));
        QVariantMap r;
        q.open();
        // Only the first row is taken. An empty table gives an empty map, which is how the
        // financing test tells a missing row from a row of zeros.
        if (!q.eof())
            for (int i = 0; i < q.fieldCount(); ++i)
                r.insert(q.fieldName(i), q.field(i).value());
        return r;
    }
    // Positions count from 1, as in the SQL substring the form tests use, so with(off50, {17, 37})
    // sets indexes 16 and 36. They must lie between 1 and the length of the string. The string is
    // taken by value, so off50 and off86 stay all off.
    static QString with(QString s, std::initializer_list<int> on, QChar letter = u'V')
    {
        for (int p : on)
            s[p - 1] = letter;
        return s;
    }
    const QString off50 = QString(50, u'F');
    const QString off86 = QString(86, u'F');
};

TEST_F(ParamSave, TheSwitchStringsAndSelectorsAsStoredAndAsSaved)
{
    // `saved` lists just the columns a case is about. A column changed by the save but not listed
    // here goes unnoticed, apart from the two string lengths checked for every case.
    struct Case {
        const char* what;
        QVariantMap stored;
        std::function<void(ParamEditor&)> change;
        QVariantMap saved;
    };
    // The selectors pack several boxes into one column. Ticking chkOrcMod6 over a stored 2 gives
    // N_DIAS_LIM 6, and unticking the stored model gives 0. ENTREGA is "1" for Mod. B, "2" for
    // Mod. C and "3" for Mod. A, and an unknown "9" is saved as "0". Interlocks treat stored and
    // clicked values differently: model 1 stored beside position 31 survives the load, while
    // ticking 47 over model 1 clears it to 0.
    const Case cases[] = {
        // (40 and 42 are two measurement sheets: the load keeps the later)
        {"longer and shorter strings come back 50 and 86 long",
         {{"CONTROLE", QString(50, u'V')}, {"CONTROLE1", QStringLiteral("VVV")}},
         {},
         {{"CONTROLE", QString(with(QString(50, u'V'), {11, 40}, u'F'))}, {"CONTROLE1", with(off86, {1, 2, 3})}}},
        {"CONTROLE 1 C",
         {{"CONTROLE", QString(QStringLiteral("C") + off50.mid(1))}},
         {},
         {{"CONTROLE", QString(QStringLiteral("C") + off50.mid(1))}}},
        {"CONTROLE 1 F", {{"CONTROLE", off50}}, {}, {{"CONTROLE", off50}}},
        {"CONTROLE 1 V",
         {{"CONTROLE", QString(QStringLiteral("V") + off50.mid(1))}},
         {},
         {{"CONTROLE", QString(QStringLiteral("V") + off50.mid(1))}}},
        {"CONTROLE 11 is always F, 17 and 37 are kept",
         {{"CONTROLE", with(off50, {11, 17, 37})}},
         {},
         {{"CONTROLE", with(off50, {17, 37})}}},
        {"CONTROLE1 37 and 75 are kept",
         {{"CONTROLE1", with(off86, {37, 75})}},
         {},
         {{"CONTROLE1", with(off86, {37, 75})}}},
        {"the stored model", {{"N_DIAS_LIM", 5}}, {}, {{"N_DIAS_LIM", 5}}},
        {"no model", {{"N_DIAS_LIM", 0}}, {}, {{"N_DIAS_LIM", 0}}},
        {"a model ticked replaces the stored one",
         {{"N_DIAS_LIM", 2}},
         [](ParamEditor& e) { e.setChecked(QStringLiteral("chkOrcMod6"), true); },
         {{"N_DIAS_LIM", 6}}},
        {"a model unticked gives 0",
         {{"N_DIAS_LIM", 3}},
         [](ParamEditor& e) { e.setChecked(QStringLiteral("chkOrcMod3"), false); },
         {{"N_DIAS_LIM", 0}}},
        {"Mod. C", {{"ENTREGA", "2"}}, {}, {{"ENTREGA", "2"}}},
        {"Mod. A", {{"ENTREGA", "3"}}, {}, {{"ENTREGA", "3"}}},
        {"no service-order model", {{"ENTREGA", "9"}}, {}, {{"ENTREGA", "0"}}},
        {"Mod. B chosen over Mod. A",
         {{"ENTREGA", "3"}},
         [](ParamEditor& e) { e.setChecked("chkModB", true); },
         {{"ENTREGA", "1"}}},
        {"COLOCA is always 0", {{"COLOCA", "1"}}, {}, {{"COLOCA", "0"}}},
        {"an empty instalment count keeps the stored one",
         {{"NPARC", 7}},
         [](ParamEditor& e) { e.setText("NPARC", QString()); },
         {{"NPARC", 7}}},
        {"a typed instalment count", {{"NPARC", 7}}, [](ParamEditor& e) { e.setText("NPARC", "10"); }, {{"NPARC", 10}}},
        {"label sizes 30 and 41 stored: 41 stays",
         {{"CONTROLE1", with(off86, {30, 41})}},
         {},
         {{"CONTROLE1", with(off86, {41})}}},
        {"label sizes 30, 41 and 52 stored: 52 stays",
         {{"CONTROLE1", with(off86, {30, 41, 52})}, {"ETI_COMP", 98.0}, {"ETI_ALTU", 40.0}},
         {},
         {{"CONTROLE1", with(off86, {52})}, {"ETI_COMP", 98.0}}},
        {"stock at the authorisation without the authorisation: both on",
         {{"CONTROLE1", with(off86, {11})}},
         {},
         {{"CONTROLE1", with(off86, {1, 11})}}},
        {"a stored model survives an option that cannot print it",
         {{"CONTROLE1", with(off86, {31})}, {"N_DIAS_LIM", 1}},
         {},
         {{"N_DIAS_LIM", 1}, {"CONTROLE1", with(off86, {31})}}},
        {"the operator's change of that option clears it",
         {{"N_DIAS_LIM", 1}},
         [](ParamEditor& e) { e.setChecked(controle1Box(47), true); },
         {{"N_DIAS_LIM", 0}, {"CONTROLE1", with(off86, {47})}}},
        {"model 4 is kept",
         {{"N_DIAS_LIM", 4}},
         [](ParamEditor& e) { e.setChecked(controle1Box(74), true); },
         {{"N_DIAS_LIM", 4}}},
        {"interest off zeroes the interest",
         {{"C_JUROS", "0"}, {"JUROS", 2.5}, {"PAR2", 30.0}},
         {},
         {{"C_JUROS", "0"}, {"JUROS", 0.0}, {"PAR2", 0.0}}},
        {"RT on is X", {{"RT", "X"}, {"VERRT", "1"}}, {}, {{"RT", "X"}, {"VERRT", "1"}}},
        {"a value only shown rounded is not rounded", {{"IPI", 1.23456}}, {}, {{"IPI", 1.23456}}},
    };
    // The cases share one row and run in order. Only the four columns reset below start afresh;
    // others keep what an earlier case left, as NPARC stays 10 after the typed count. A new case
    // that depends on another column must store it itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // every case starts from all off
        store({{"CONTROLE", off50}, {"CONTROLE1", off86}, {"N_DIAS_LIM", 0}, {"ENTREGA", "0"}});
        const QVariantMap saved = saveFrom(c.stored, c.change);
        // This editor writes both strings at full length whatever was stored: "VVV" in CONTROLE1
        // comes back as three V and 83 F.
        EXPECT_EQ(saved.value("CONTROLE").toString().size(), 50);
        EXPECT_EQ(saved.value("CONTROLE1").toString().size(), 86);
        for (auto it = c.saved.begin(); it != c.saved.end(); ++it)
            EXPECT_EQ(saved.value(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_F(ParamSave, TheLoadRunsTheInterlocksAndTheCustomerSwitches)
{
    // Position 11 is stored on without position 1, which it needs, so the load has something to
    // put right. CL "1" is the box chkCL, on which position 18 depends.
    store({{"CONTROLE1", with(off86, {11})}, {"CL", "1"}});
    ParamStore st(db(), Editor::Parametro);
    st.open();
    ParamEditor ed(Editor::Parametro, admin::params::kFreightCnpj);
    ed.load(st.param(), st.financa());
    EXPECT_TRUE(ed.checked(controle1Box(1)));
    EXPECT_FALSE(ed.enabled(controle1Box(11)));  // locked once stored on
    EXPECT_TRUE(ed.enabled(controle1Box(18)));   // "Não adicionar RT" on
    EXPECT_FALSE(ed.enabled(controle1Box(19)));
    EXPECT_EQ(ed.caption(controle1Box(10)), QStringLiteral("Calculo de Frete Automico"));
    EXPECT_FALSE(ed.checked(controle1Box(10)));  // stored "F" wins over the switch
    EXPECT_TRUE(ed.showsFreight());
    EXPECT_FALSE(ed.showsRtTable());
    EXPECT_FALSE(ed.showsExecutionDays());

    // unticking "Não adicionar RT" clears the RT discount and locks it
    ed.setChecked(controle1Box(18), true);
    // One call changes two boxes: setChecked runs the interlocks as a click would, so 18 loses
    // both its tick and its enabled state.
    ed.setChecked(QStringLiteral("chkCL"), false);
    EXPECT_FALSE(ed.checked(controle1Box(18)));
    EXPECT_FALSE(ed.enabled(controle1Box(18)));
    // the authorisation cannot go while the stock is lowered at it
    ed.setChecked(controle1Box(1), false);
    // The untick is turned down without an error, because 11 is still on. A caller has to read the
    // box back to learn what happened.
    EXPECT_TRUE(ed.checked(controle1Box(1)));

    // The dialog is given the customer number for which the other editor shows the RT table, to
    // prove that the editor kind decides as well. It loads the same rows from the store already
    // open.
    ParamEditor dialog(Editor::Config, admin::params::kRtTableCnpj);
    dialog.load(st.param(), st.financa());
    EXPECT_FALSE(dialog.showsRtTable());
    EXPECT_FALSE(dialog.showsFreight());
    EXPECT_TRUE(dialog.showsExecutionDays());
    EXPECT_TRUE(dialog.visible(controle1Box(75)));
    // Position 85 has no box in the dialog at all, which is why has() is asked here rather than
    // visible().
    EXPECT_FALSE(dialog.has(controle1Box(85)));
}

TEST_F(ParamSave, TheTwoRefusalsAndACountThatIsNoNumberWriteNothing)
{
    ParamStore st(db(), Editor::Parametro);
    st.open();
    ParamEditor ed(Editor::Parametro, QString());
    ed.load(st.param(), st.financa());
    // refusal() judges the boxes as they stand and gives an empty string when a save may go on.
    // Box 48 needs the path in DOCIE, so typing the path is enough to lift the refusal.
    ed.setChecked(controleBox(48), true);
    EXPECT_EQ(ed.refusal(),
              QStringLiteral("Não é possível marcar a opção para criação de pasta, e não informar o caminho"));
    ed.setText(QStringLiteral("DOCIE"), QStringLiteral("/srv/pedidos"));
    EXPECT_EQ(ed.refusal(), QString());
    // With the first refusal settled, box 52 raises the second one, which is gone once both label
    // sizes are filled.
    ed.setChecked(controle1Box(52), true);
    EXPECT_EQ(ed.refusal(), QStringLiteral("É Obrigatório Informar o Tamanho da Etiqueta"));
    ed.setText(QStringLiteral("ETI_COMP"), QStringLiteral("98,00"));
    ed.setText(QStringLiteral("ETI_ALTU"), QStringLiteral("40,00"));
    EXPECT_EQ(ed.refusal(), QString());

    // Text is read in the Brazilian way. The comma starts decimals, so "12,5" is no whole number
    // and throws, while the dot groups thousands, so "1.760" becomes 1760.
    ed.setText(QStringLiteral("NHT"), QStringLiteral("12,5"));
    EXPECT_THROW(ed.changes(), std::invalid_argument);
    ed.setText(QStringLiteral("NHT"), QStringLiteral("1.760"));
    EXPECT_EQ(ed.changes().param.value(QStringLiteral("NHT")), 1760);
}

TEST_F(ParamSave, TheFirstSaveCreatesTheFinancingRowAndLeavesThreeAuditLines)
{
    // With the row gone, the save has to insert it rather than update it. The index typed as
    // "4,50" is stored as 4.5 and I1, left alone, as 0.
    exec(QStringLiteral("delete from TAB_FINANCA"));
    const QVariantMap saved =
        saveFrom({}, [](ParamEditor& e) { e.setText(QStringLiteral("I3"), QStringLiteral("4,50")); });
    const QVariantMap financa = row(QStringLiteral("TAB_FINANCA"));
    ASSERT_FALSE(financa.isEmpty());
    EXPECT_EQ(financa.value(QStringLiteral("I3")).toDouble(), 4.5);
    EXPECT_EQ(financa.value(QStringLiteral("I1")).toDouble(), 0.0);

    const QString log = scalar(QStringLiteral("select TEXTO from ARQLOG where CODUSU = '00001'")).toString();
    // The entry is one text with its lines parted by CR LF. Empty parts are dropped, so a line
    // break at either end does not count as a line.
    const QStringList lines = log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("-UTILITARIOS - MODIFICAÇÃO NOS PARAMETROS DO SISTEMA"));
    EXPECT_EQ(lines[1], QStringLiteral("*MARIA - 15/03/2024 hr: 10:20:30"));
    EXPECT_EQ(lines[2], QStringLiteral(" - MODIFICAÇÃO NOS PARAMETROS DO SISTEMA EM  15/03/2024"));
    // This editor leaves its trace in ARQLOG alone. The dialog does the reverse, as the next test
    // checks.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from HISTORICO")).toInt(), 0);
}

TEST_F(ParamSave, TheDialogKeepsPositions85OnAndWritesItsOwnColumns)
{
    struct Case {
        const char* what;
        QVariantMap stored;
        std::function<void(ParamEditor&)> change;
        QVariantMap saved;
    };
    // The string is 90 long with 85, 86 and 90 on. The dialog rewrites positions 1 to 84 and
    // passes on whatever follows, so a short string is padded to 84 here and not to 86. Position
    // 11 without 1 is also settled the other way from the main editor: both go off.
    const QString long1 = with(QString(90, u'F'), {85, 86, 90});
    const Case cases[] = {
        {"85, 86 and the tail as stored", {{"CONTROLE1", long1}}, {}, {{"CONTROLE1", long1}}},
        {"a short string comes back 84 long",
         {{"CONTROLE1", QStringLiteral("VFV")}},
         {},
         {{"CONTROLE1", with(QString(84, u'F'), {1, 3})}}},
        {"stock at the authorisation without it: both off",
         {{"CONTROLE1", with(off86, {11})}},
         {},
         {{"CONTROLE1", off86}}},
        {"TabDef", {{"TABDEF", 1646}}, [](ParamEditor& e) { e.setText("TABDEF", "1650"); }, {{"TABDEF", 1650}}},
        {"the cheque box ticked",
         {{"LANCCHEQUECAIXA", " "}},
         [](ParamEditor& e) { e.setChecked(admin::params::kLancChequeCaixa, true); },
         {{"LANCCHEQUECAIXA", "X"}}},
        {"the cheque box unticked",
         {{"LANCCHEQUECAIXA", "X"}},
         [](ParamEditor& e) { e.setChecked(admin::params::kLancChequeCaixa, false); },
         {{"LANCCHEQUECAIXA", " "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only CONTROLE1 is reset between cases. The last case therefore leaves LANCCHEQUECAIXA as
        // a space, and the final check of this test relies on that.
        store({{"CONTROLE1", off86}});
        const QVariantMap saved = saveFrom(c.stored, c.change, Editor::Config);
        for (auto it = c.saved.begin(); it != c.saved.end(); ++it)
            EXPECT_EQ(saved.value(it.key()), it.value()) << it.key().toStdString();
    }
    // Every case saves once, so the history must hold exactly one line for each.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from HISTORICO where HISLOCAL = 'Sistema - Configurações' and "
                                    "HISTEXTO = 'Alteração nos parâmetros do sistema.'"))
                  .toInt(),
              int(std::size(cases)));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ARQLOG")).toInt(), 0);

    // a TabDef that is no number stops the save before anything is written
    ParamStore st(db(), Editor::Config);
    st.open();
    ParamEditor ed(Editor::Config, QString());
    ed.load(st.param(), st.financa());
    // The tick would store "X" if any part of the save got through, so the space found afterwards
    // shows that the bad number held back the good change too.
    ed.setChecked(admin::params::kLancChequeCaixa, true);
    ed.setText(QStringLiteral("TABDEF"), QStringLiteral("16a"));
    EXPECT_THROW(ed.changes(), std::invalid_argument);
    EXPECT_EQ(scalar(QStringLiteral("select LANCCHEQUECAIXA from PARAM")).toString(), QStringLiteral(" "));
}

TEST_F(ParamSave, AColumnAnotherSeatChangedMeanwhileRefusesTheSaveAndNothingIsWritten)
{
    exec(QStringLiteral("delete from TAB_FINANCA"));
    ParamStore st(db(), Editor::Parametro);
    st.open();
    ParamEditor ed(Editor::Parametro, QString());
    ed.load(st.param(), st.financa());
    ed.setChecked(controleBox(2), true);
    // another seat changes a column this seat does not touch, and one it does
    exec(QStringLiteral("update PARAM set LIM_MED = 9"));
    ed.setText(QStringLiteral("NPARC"), QStringLiteral("3"));
    // The save passes although LIM_MED moved since the load, because this seat writes other
    // columns. The 9 stays, which shows that untouched columns are not written back from the old
    // copy.
    EXPECT_TRUE(st.save(ed.changes(), {QStringLiteral("00001"), QStringLiteral("MARIA"), kWhen}));
    EXPECT_EQ(scalar(QStringLiteral("select LIM_MED from PARAM")).toInt(), 9);
    EXPECT_EQ(scalar(QStringLiteral("select NPARC from PARAM")).toInt(), 3);

    // A new store and editor are opened so that their starting values include the first save. The
    // conflict below then comes only from the update made after this load.
    ParamStore again(db(), Editor::Parametro);
    again.open();
    ParamEditor second(Editor::Parametro, QString());
    second.load(again.param(), again.financa());
    second.setChecked(controleBox(3), true);
    exec(QStringLiteral("update PARAM set CONTROLE = 'VVFFVFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'"));
    // The first save has already left an audit entry, so the count is taken here and compared, not
    // expected to be zero.
    const int logs = scalar(QStringLiteral("select count(*) from ARQLOG")).toInt();
    // Box 3 lives in CONTROLE, the very column the other seat has just rewritten. The whole string
    // is one column, so the save is refused even though the two seats changed different positions
    // in it.
    EXPECT_THROW(again.save(second.changes(), {QStringLiteral("00001"), QStringLiteral("MARIA"), kWhen}),
                 kit::db::RowChangedError);
    EXPECT_EQ(scalar(QStringLiteral("select CONTROLE from PARAM")).toString(),
              QStringLiteral("VVFFVFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ARQLOG")).toInt(), logs);
}

}  // namespace
