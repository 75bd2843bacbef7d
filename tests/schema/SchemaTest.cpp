// A new database against the list of every table, column, key and generator the
// programs use (expected_columns.tsv, expected_generators.txt). The list comes
// from what each screen and report reads and writes, never from the schema
// itself, so a column dropped or narrowed by mistake shows up here.
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "schema/Schema.h"
#include "support/BuildPaths.h"
#include "support/DbFixture.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

using namespace kit::db;

namespace {

// One column as the database catalogue describes it, cut down to what the tests compare. A default
// Column (empty family, width 0, nullable) is what QHash::value returns for a column the catalogue
// lacks, so the tests that look up this way report an absent column instead of passing it.
struct Column {
    QString family;  // text, memo, blob, int, numeric, double, date, timestamp
    int width = 0;   // characters, text only
    bool notNull = false;
};

// One line of expected_columns.tsv. The fields are minimum demands: the defaults demand nothing
// beyond the column's presence.
struct Expected {
    QString table;
    QString column;
    QStringList families;  // empty: only the column's presence is known
    // Lower bound in characters, compared only when the catalogue calls the column text. With 0
    // every width passes.
    int minWidth = 0;
    // True demands that the column belongs to the primary key. False demands nothing, so a key
    // column left unmarked in the list is not reported.
    bool key = false;
    bool required = false;
};

QString dataFile(const char* name)
{
    return QString::fromUtf8(testsupport::schemaExpectedDir()) + QLatin1Char('/') + QLatin1String(name);
}

// Returns the data lines exactly as read. Trimming serves only to recognise blank lines; the
// stored line keeps its tabs and spaces because an empty leading or trailing field still counts as
// a field.
QStringList dataLines(const char* name)
{
    QFile f(dataFile(name));
    // Fatal assertions need a void function, so this records the failure and carries on. Without
    // it an unreadable list would come back empty, and the loops over it would pass having checked
    // nothing.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
    QStringList lines;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A # marks a comment only in the first position; a line with a space before it is taken
        // as data.
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line;
    }
    return lines;
}

// Turns each line into an Expected by field position: table, column, families, least width, key,
// required. QStringList::value gives an empty string past the end, so a short line is accepted. A
// line with T, C, text|memo, 40 and Y gives two families, width 40, key true and required false.
QVector<Expected> expectedColumns()
{
    QVector<Expected> out;
    for (const QString& line : dataLines("expected_columns.tsv")) {
        const QStringList f = line.split(QLatin1Char('\t'));
        Expected e;
        e.table = f.value(0);
        e.column = f.value(1);
        // Skipping empty parts makes an empty field an empty list. Otherwise it would be a list
        // holding one empty string, and the type test, which skips columns with no families, would
        // report the column.
        e.families = f.value(2).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        // An empty or non-numeric field converts to 0, which sets no lower bound.
        e.minWidth = f.value(3).toInt();
        // Only a single capital Y counts; a lower-case y or a trailing space reads as false.
        e.key = f.value(4) == QLatin1String("Y");
        e.required = f.value(5) == QLatin1String("Y");
        out << e;
    }
    return out;
}

// Translates Firebird's numeric field type, with its sub type and scale, into the family words the
// expected list uses.
QString family(int type, int subType, int scale)
{
    switch (type) {
    case 7:
    case 8:
    case 16:  // smallint, integer, bigint; numeric(p,s) is stored in these with a scale
        // The catalogue stores a scale as a negative number, so numeric(15,2) arrives as a bigint
        // with scale -2 and becomes numeric. The sub types catch numeric and decimal columns
        // without decimals: numeric(18,0) has scale 0 and would otherwise pass for a plain
        // integer.
        return scale < 0 || subType == 1 || subType == 2 ? QStringLiteral("numeric") : QStringLiteral("int");
    case 10:
    case 27: return QStringLiteral("double");
    case 12: return QStringLiteral("date");
    case 35: return QStringLiteral("timestamp");
    case 14:
    case 37: return QStringLiteral("text");
    // A blob of sub type 1 holds text and counts as memo; the other sub types are plain blobs.
    case 261: return subType == 1 ? QStringLiteral("memo") : QStringLiteral("blob");
    // An unlisted type keeps its number in the name, so the mismatch message shows which type the
    // column really has.
    default: return QStringLiteral("other %1").arg(type);
    }
}

// The one spelling of a column shared by the expected list, the catalogue and the key set. The
// comparison is case sensitive, so the list must write names as the catalogue stores them.
QString key(const QString& table, const QString& column)
{
    return table + QLatin1Char('.') + column;
}

// TABLE.COLUMN -> what the catalogue says about it.
QHash<QString, Column> catalogue(Database& db)
{
    Transaction tr(db);
    // Catalogue names are blank-padded CHAR values, so without trim the joined key would hold
    // blanks before the dot. Type and width live in RDB$FIELDS, reached through the column's field
    // source. Not null may be set on the column or on its domain, so the column's flag is taken
    // first, then the domain's, then 0.
    Query q(tr,
            QStringLiteral("select trim(rf.RDB$RELATION_NAME) as TAB, trim(rf.RDB$FIELD_NAME) as COL, "
                           "f.RDB$FIELD_TYPE as FTYPE, f.RDB$FIELD_SUB_TYPE as SUBTYPE, f.RDB$FIELD_SCALE as FSCALE, "
                           "f.RDB$CHARACTER_LENGTH as CHARS, coalesce(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) as NN "
                           "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "where coalesce(rf.RDB$SYSTEM_FLAG, 0) = 0"));
    QHash<QString, Column> out;
    for (q.open(); !q.eof(); q.next()) {
        Column c;
        c.family = family(q.field(QStringLiteral("FTYPE")).asInt(), q.field(QStringLiteral("SUBTYPE")).asInt(),
                          q.field(QStringLiteral("FSCALE")).asInt());
        c.width = q.field(QStringLiteral("CHARS")).asInt();
        c.notNull = q.field(QStringLiteral("NN")).asInt() == 1;
        out.insert(key(q.field(QStringLiteral("TAB")).asString(), q.field(QStringLiteral("COL")).asString()), c);
    }
    return out;
}

// Goes from each primary key constraint to its index and from there to the index's columns. A key
// of two columns gives two entries, so being in the set means being part of the key, not being the
// whole of it.
QSet<QString> primaryKeyColumns(Database& db)
{
    Transaction tr(db);
    Query q(tr, QStringLiteral("select trim(rc.RDB$RELATION_NAME) as TAB, trim(s.RDB$FIELD_NAME) as COL "
                               "from RDB$RELATION_CONSTRAINTS rc "
                               "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                               "where rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
    QSet<QString> out;
    for (q.open(); !q.eof(); q.next())
        out.insert(key(q.field(QStringLiteral("TAB")).asString(), q.field(QStringLiteral("COL")).asString()));
    return out;
}

// Names of the relations that are not the system's own. RDB$RELATIONS also lists views, and
// nothing here filters them out.
QStringList userTables(Database& db)
{
    Transaction tr(db);
    Query q(tr, QStringLiteral("select trim(RDB$RELATION_NAME) as TAB from RDB$RELATIONS "
                               "where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(QStringLiteral("TAB")).asString();
    return out;
}

// One problem per line. The tests collect their findings and assert once at the end, so a single
// run shows every column at fault and not just the first.
QString report(const QStringList& problems)
{
    return problems.join(QLatin1Char('\n'));
}

}  // namespace

class SchemaTest : public testsupport::DbTest {};

// Checks presence only. The type test skips absent columns and relies on this one to report them.
TEST_F(SchemaTest, HoldsEveryTableAndColumnTheProgramsUse)
{
    const auto cat = catalogue(db());
    QStringList missing;
    for (const Expected& e : expectedColumns())
        if (!cat.contains(key(e.table, e.column)))
            missing << key(e.table, e.column);
    EXPECT_TRUE(missing.isEmpty()) << "missing:\n" << report(missing).toStdString();
}

// The width is a minimum: where 40 characters are needed, 60 passes and 39 is reported. A column
// listed as text|memo may be either, and as a memo its width is not looked at.
TEST_F(SchemaTest, ColumnsKeepTheTypeAndAtLeastTheWidthOfTheirOwnerTable)
{
    const auto cat = catalogue(db());
    QStringList wrong;
    for (const Expected& e : expectedColumns()) {
        const auto it = cat.constFind(key(e.table, e.column));
        // An absent column belongs to the presence test, and a column listed without families has
        // no type to compare.
        if (it == cat.constEnd() || e.families.isEmpty())
            continue;
        if (!e.families.contains(it->family))
            wrong << QStringLiteral("%1 is %2, expected %3")
                         .arg(key(e.table, e.column), it->family, e.families.join(QLatin1Char('|')));
        else if (it->family == QLatin1String("text") && it->width < e.minWidth)
            wrong << QStringLiteral("%1 holds %2 characters, needs %3")
                         .arg(key(e.table, e.column))
                         .arg(it->width)
                         .arg(e.minWidth);
    }
    EXPECT_TRUE(wrong.isEmpty()) << report(wrong).toStdString();
}

// Both demands are checked separately, so one column can give two lines in the report.
TEST_F(SchemaTest, KeysAndRequiredColumnsAreDeclared)
{
    const auto cat = catalogue(db());
    const auto pk = primaryKeyColumns(db());
    QStringList wrong;
    for (const Expected& e : expectedColumns()) {
        const QString k = key(e.table, e.column);
        // Membership is enough: each marked column of a composite key passes on its own. An extra
        // key column that the list does not mark goes unnoticed.
        if (e.key && !pk.contains(k))
            wrong << k + QStringLiteral(" is not the primary key");
        // For an absent column value() returns the default Column, whose notNull is false, so it
        // is reported here as well.
        if (e.required && !cat.value(k).notNull)
            wrong << k + QStringLiteral(" accepts null");
    }
    EXPECT_TRUE(wrong.isEmpty()) << report(wrong).toStdString();
}

TEST_F(SchemaTest, EveryGeneratorExistsUnderTheNameTheProgramsSpell)
{
    Transaction tr(db());
    QStringList missing;
    for (const QString& name : dataLines("expected_generators.txt")) {
        // Unquoted names fold to upper case, so GEN_Caixa_ID and GEN_CAIXA_ID are one generator.
        const QVariant n =
            kit::db::scalar(tr, QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = :g"),
                            {{QStringLiteral("g"), name.trimmed().toUpper()}});
        // The report shows the name as the list spells it, not the folded form that was looked up.
        if (n.toInt() != 1)
            missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << "missing:\n" << report(missing).toStdString();
    // The order matters. Drawing the first number moves the generator from 0 to 1, and reading 1
    // back through the other spelling shows that both names reach the same generator. Nothing may
    // draw from it earlier in this test.
    EXPECT_EQ(nextValue(tr, QStringLiteral("GEN_Caixa_ID")), 1);
    EXPECT_EQ(currentValue(tr, QStringLiteral("GEN_CAIXA_ID")), 1);
}

TEST_F(SchemaTest, EveryScratchTableHasAnIntegerOwnerColumn)
{
    // Rows of an X_ table belong to the user whose code they carry; the login and
    // the exit delete them by that column. Three import tables are shared by all
    // seats and have none.
    const QHash<QString, QString> owner{{QStringLiteral("X_MOVENTREGA"), QStringLiteral("USUARIO1")},
                                        {QStringLiteral("X_RELENTRE"), QStringLiteral("CODUSU")},
                                        {QStringLiteral("X_RELMATV"), QStringLiteral("CODUSU")}};
    // An exact list: a new X_ table without an owner column fails this test until its name is
    // added here.
    const QSet<QString> shared{QStringLiteral("X_EXCEL"), QStringLiteral("X_EXCELS"), QStringLiteral("X_EXCELKV")};
    const auto cat = catalogue(db());
    QStringList wrong;
    for (const QString& t : userTables(db())) {
        if (!t.startsWith(QLatin1String("X_")) || shared.contains(t))
            continue;
        // Tables outside the map are expected to use USUARIO: X_AMBIENTE2 is checked at USUARIO,
        // X_RELMATV at CODUSU.
        const QString col = owner.value(t, QStringLiteral("USUARIO"));
        // An absent column has an empty family, so a table without the owner column and one with a
        // column of another type are both reported.
        if (cat.value(key(t, col)).family != QLatin1String("int"))
            wrong << key(t, col);
    }
    EXPECT_TRUE(wrong.isEmpty()) << report(wrong).toStdString();
}

// An absent column fails both expectations, having an empty family and width 0.
TEST_F(SchemaTest, PasswordColumnsHaveRoomForAHash)
{
    const auto cat = catalogue(db());
    for (const char* col : {"USUARIOS.SENHA_HASH", "PARAM.SENHAMASTER"}) {
        const Column c = cat.value(QLatin1String(col));
        EXPECT_EQ(c.family, QStringLiteral("text")) << col;
        EXPECT_GE(c.width, 128) << col;
    }
}

TEST_F(SchemaTest, OneRowRecordsComeWithTheNewDatabaseAndNoUser)
{
    // The count must be exactly 1, so an empty table and a second row both fail. The table name is
    // put into the text because SQL parameters can stand for values, not for names.
    for (const char* table : {"PARAM", "EMPRESA", "CODIFICADOR", "TEXTOS", "TAB_FINANCA"})
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(), 1) << table;
    // The first access goes through the user register's access code.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from USUARIOS")).toInt(), 0);
}

TEST_F(SchemaTest, ParameterRecordStartsAtThisVersionWithEveryOptionOff)
{
    EXPECT_EQ(scalar(QStringLiteral("select TABDEF from PARAM")).toInt(), schema::kVersion);
    // The literal pins the version, so raising kVersion fails here until this test is changed
    // along with it.
    EXPECT_EQ(schema::kVersion, 1646);

    const QString controle = scalar(QStringLiteral("select CONTROLE from PARAM")).toString();
    const QString controle1 = scalar(QStringLiteral("select CONTROLE1 from PARAM")).toString();
    EXPECT_EQ(controle.size(), 50);   // the parameter editor writes all 50 positions
    EXPECT_EQ(controle1.size(), 86);  // and 86 of the second string
    // Covers all 136 positions of the two strings at once: each holds V or F, with no blank left
    // over.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[VF]+$")).match(controle + controle1).hasMatch());

    // A position to look up in one of the two strings. The pointer refers to the local strings
    // above, which outlive the table.
    struct Case {
        const QString* text;
        // Counted from 1, unlike QString's own positions.
        int position;
        const char* letter;
        const char* why;
    };
    const Case cases[] = {
        {&controle, 1, "V", "no code on purchase prints (neither box ticked)"},
        {&controle, 11, "F", "special price tables, always written off"},
        {&controle, 27, "F", "RT over additions: anything but F counts as on"},
        {&controle, 48, "F", "order folders need a folder path"},
        {&controle1, 1, "F", "O.S. conference and authorisation"},
        {&controle1, 11, "F", "stock lowered at O.S. authorisation"},
        {&controle1, 34, "F", "F signs with the seller's name"},
        {&controle1, 44, "F", "cash day opening and closing"},
        {&controle1, 86, "F", "several architects per order"},
    };
    // Position 11 becomes index 10. A position past the end would give an empty string, which
    // equals none of the letters, so it fails rather than passes.
    for (const Case& c : cases)
        EXPECT_EQ(c.text->mid(c.position - 1, 1).toStdString(), c.letter) << "position " << c.position << ": " << c.why;

    Transaction tr(db());
    // The fields are read straight after open, without next, so they come from the first row;
    // PARAM is expected to hold just one.
    Query q(tr, QStringLiteral("select * from PARAM"));
    q.open();
    EXPECT_TRUE(q.field(QStringLiteral("SENHAMASTER")).isNull());  // filled with a hash by the program
    // A new shop prints: budget model 1, the order's print on.
    EXPECT_EQ(q.field(QStringLiteral("N_DIAS_LIM")).asInt(), 1);
    EXPECT_EQ(q.field(QStringLiteral("PEDIDO")).asString(), QStringLiteral("1"));
    EXPECT_EQ(q.field(QStringLiteral("ENTREGA")).asString(), QStringLiteral("0"));
    EXPECT_EQ(q.field(QStringLiteral("COLOCA")).asString(), QStringLiteral("0"));
    EXPECT_EQ(q.field(QStringLiteral("RT")).asString(), QStringLiteral("0"));
    // The default is a single blank; an empty string would fail this comparison.
    EXPECT_EQ(q.field(QStringLiteral("LANCCHEQUECAIXA")).asString(), QStringLiteral(" "));
    EXPECT_EQ(q.field(QStringLiteral("V_01")).asString(), QStringLiteral("E"));  // nothing old to fix up
    EXPECT_TRUE(q.field(QStringLiteral("V_05")).isNull());
}

TEST_F(SchemaTest, CountersStartAtZeroSoTheFirstNumberIsOne)
{
    Transaction tr(db());
    Query q(tr, QStringLiteral("select * from CODIFICADOR"));
    q.open();
    for (const char* counter : {"VENDAS", "FUNCIONARIOS", "PEDREIRO", "CHEQUE"}) {
        // Null is checked apart from the value because null plus one stays null in SQL, so such a
        // counter would never reach its first number.
        EXPECT_FALSE(q.field(QLatin1String(counter)).isNull()) << counter;
        EXPECT_EQ(q.field(QLatin1String(counter)).asInt(), 0) << counter;
    }
}

TEST_F(SchemaTest, DatabaseNumbersRowsWhoseKeyTheProgramLeavesEmpty)
{
    // An insert that leaves the key column out, with the table and key to inspect afterwards.
    struct Case {
        const char* table;
        const char* keyColumn;
        const char* insert;
    };
    const Case cases[] = {
        {"QUEGAL", "CODIGO", "insert into QUEGAL (DESCRICAO, DATA, AMBIENTE) values ('ANA', current_date, '10:00:00')"},
        {"CONTUSU", "CODIGO", "insert into CONTUSU (CODUSU, DATA, STATUS) values (1, current_date, '1')"},
        {"X_AMBIENTE2", "COD1", "insert into X_AMBIENTE2 (NOME, USUARIO) values ('COZINHA', 1)"},
        {"X_MOVDESP1", "COD1", "insert into X_MOVDESP1 (COD_PRODUTO, DESCRICAO, USUARIO) values ('9999', 'MANUAL', 1)"},
        {"X_RELCTAR", "CODIGO", "insert into X_RELCTAR (USUARIO) values (1)"},
    };
    for (const Case& c : cases) {
        // The same insert runs twice, so the two rows can differ only in what the database fills
        // in.
        exec(QLatin1String(c.insert));
        exec(QLatin1String(c.insert));
        // count(distinct) skips nulls: two empty keys count 0, a repeated key 1, and two numbered
        // rows 2. The exact 2 also relies on the table being empty before.
        const QString sql =
            QStringLiteral("select count(distinct %1) from %2").arg(QLatin1String(c.keyColumn), QLatin1String(c.table));
        EXPECT_EQ(scalar(sql).toInt(), 2) << c.table;
    }
    // A key the program does give is kept.
    exec(QStringLiteral("insert into QUEGAL (CODIGO, DESCRICAO) values (500, 'BIA')"));
    // Looking the row up by 500 shows that the numbering did not replace the key it was given.
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from QUEGAL where CODIGO = 500")).toString(),
              QStringLiteral("BIA"));
}

TEST_F(SchemaTest, SecondUserWithTheSameCodeIsRefused)
{
    // Stands outside the try, so a refusal of the first user is not mistaken for the expected one.
    exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA) values ('00001', 'ANA', 'A1')"));
    try {
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA) values ('00001', 'BIA', 'B2')"));
        // Reached only when the second insert raised nothing.
        ADD_FAILURE() << "duplicate user code accepted";
    } catch (const DbError& e) {
        // Any other database error lands here too, and fails with its own message.
        EXPECT_TRUE(e.isKeyViolation()) << e.message().toStdString();
    }
    // Two users may share a password.
    EXPECT_NO_THROW(exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA) values ('00002', 'BIA', 'A1')")));
}

// Each insert leaves the column out altogether; writing null explicitly would store null instead
// of the default. The selects have no condition and rely on the new row being the only one in its
// table.
TEST_F(SchemaTest, OmittedColumnsTakeTheirDefaults)
{
    struct Case {
        const char* insert;
        const char* select;
        const char* value;
    };
    const Case cases[] = {
        {"insert into USUARIOS (CODIGO) values ('00001')", "select ALIAS_REMOTO from USUARIOS", "TMP_M"},
        {"insert into TABDES_GRU (CODIGO) values (1)", "select DA from TABDES_GRU", "0"},
    };
    for (const Case& c : cases) {
        exec(QLatin1String(c.insert));
        EXPECT_EQ(scalar(QLatin1String(c.select)).toString(), QLatin1String(c.value)) << c.select;
    }
}

TEST_F(SchemaTest, NamedIndexesOrderTheirTables)
{
    struct Case {
        const char* index;
        const char* table;
        const char* firstColumn;
        bool descending;
    };
    const Case cases[] = {
        {"X_CARTA_IDX1", "X_CARTA", "CODCLI", false},
        {"X_CARTA_IDX3", "X_CARTA", "NOME", false},
        {"X_MOVPRAZO1_IDX1", "X_MOVPRAZO1", "AMBIENTE", false},
        {"X_MOVPRAZO1_IDX2", "X_MOVPRAZO1", "COD1", false},
        {"X_MOVPRAZO1_IDX3", "X_MOVPRAZO1", "COD_PRODUTO", false},
        {"X_MOVPRAZO1_IDX4", "X_MOVPRAZO1", "CODCLI", false},
        {"X_MOVPRAZO1_IDX5", "X_MOVPRAZO1", "DESCRICAO", false},
        {"X_MOVPRAZO1_IDX6", "X_MOVPRAZO1", "LINHA", false},
        {"X_MOVPRAZO1_IDX7", "X_MOVPRAZO1", "TOTAL_VISTA", true},
    };
    Transaction tr(db());
    for (const Case& c : cases) {
        // Segment 0 is the index's first column, and further columns are not checked. Firebird
        // marks a descending index with type 1 and may leave the type null for an ascending one,
        // hence the coalesce.
        Query q(tr, QStringLiteral("select trim(i.RDB$RELATION_NAME) as TAB, trim(s.RDB$FIELD_NAME) as COL, "
                                   "coalesce(i.RDB$INDEX_TYPE, 0) as DESCENDING from RDB$INDICES i "
                                   "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                   "where i.RDB$INDEX_NAME = :i and s.RDB$FIELD_POSITION = 0"));
        q.bind(QStringLiteral("i"), QLatin1String(c.index));
        q.open();
        // Stops the test, since an absent index leaves no row for the following lines to read.
        ASSERT_FALSE(q.eof()) << c.index;
        EXPECT_EQ(q.field(QStringLiteral("TAB")).asString(), QLatin1String(c.table)) << c.index;
        EXPECT_EQ(q.field(QStringLiteral("COL")).asString(), QLatin1String(c.firstColumn)) << c.index;
        EXPECT_EQ(q.field(QStringLiteral("DESCENDING")).asInt() == 1, c.descending) << c.index;
    }
}
