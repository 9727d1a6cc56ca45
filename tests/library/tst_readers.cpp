#include "chemistry/TypedCoefficient.h"
#include "library/Cp1252.h"
#include "library/FieldReader.h"
#include "library/LineReader.h"
#include "platform/ShortQuote.h"

#include <QtTest>

// Expected fields are written as text, or as "#n" for a field that reads as the number n.
class ReadersTest : public QObject {
    Q_OBJECT

private slots:
    void fieldReader_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one field a line") << QByteArray("H2\r\nO2\r\n") << QStringList{"H2", "O2"};
        QTest::newRow("comma splits") << QByteArray("S1  a, b\r\n") << QStringList{"S1  a", "b"};
        QTest::newRow("leading blanks skipped") << QByteArray("   x y \r\n") << QStringList{"x y "};
        QTest::newRow("quotes keep commas") << QByteArray("\"a,b\",c\r\n") << QStringList{"a,b", "c"};
        QTest::newRow("quoted number stays text") << QByteArray("\"2\"\r\n") << QStringList{"2"};
        QTest::newRow("empty line is empty") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("2.0 is a number") << QByteArray("2.0\r\n") << QStringList{"#2"};
        QTest::newRow("blank then 2") << QByteArray(" 2\r\n") << QStringList{"#2"};
        QTest::newRow("2x is text") << QByteArray("2x\r\n") << QStringList{"2x"};
        QTest::newRow("number shapes") << QByteArray(".5\r\n5.\r\n+3\r\n-2 \r\n1e3\r\n1D2\r\n25d-1\r\n")
                                       << QStringList{"#0.5", "#5", "#3", "#-2", "#1000", "#100", "#2.5"};
        QTest::newRow("almost numbers are text")
            << QByteArray(".\r\n-\r\ne5\r\n1e\r\n1e+\r\n1.2.3\r\n1 2\r\n+-1\r\n")
            << QStringList{".", "-", "e5", "1e", "1e+", "1.2.3", "1 2", "+-1"};
        QTest::newRow("missing last line end") << QByteArray("a\r\n3") << QStringList{"a", "#3"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR is text") << QByteArray("a\rb\r\r\nc\r") << QStringList{"a\rb\r", "c\r"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void fieldReader() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QStringList actual;
        QStringList texts;
        for (const FieldValue &field : FieldReader::allFields(Cp1252::decode(text))) {
            actual << (field.isNumber() ? QStringLiteral("#%1").arg(field.number()) : field.text());
            texts << field.text();
        }
        QCOMPARE(actual, expected);
        // Read as text only, the fields are the same.
        QCOMPARE(FieldReader::allTexts(Cp1252::decode(text)), texts);
    }

    // Long text is searched several characters at a time: a delimiter closes its field wherever it
    // falls, a CR LF split between two such steps included.
    void delimitersAfterAnyLength_data() {
        QTest::addColumn<QString>("after");      // what follows the first field's letters
        QTest::addColumn<QString>("firstEnds");  // what the first field holds after its letters
        QTest::addColumn<QStringList>("others"); // the fields after the first
        QTest::newRow("comma") << QStringLiteral(",b\r\n") << "" << QStringList{"b"};
        QTest::newRow("CR LF") << QStringLiteral("\r\nb") << "" << QStringList{"b"};
        QTest::newRow("LF") << QStringLiteral("\nb") << "" << QStringList{"b"};
        QTest::newRow("lone CR") << QStringLiteral("\rb\r\nc") << "\rb" << QStringList{"c"};
        QTest::newRow("blanks and brackets") << QStringLiteral("-(b) c,d") << "-(b) c" << QStringList{"d"};
        QTest::newRow("text ends") << QStringLiteral("z") << "z" << QStringList{};
    }
    void delimitersAfterAnyLength() {
        QFETCH(QString, after);
        QFETCH(QString, firstEnds);
        QFETCH(QStringList, others);
        for (int length = 0; length <= 20; ++length) {
            const QString letters(length, u'a');
            QCOMPARE(FieldReader::allTexts(letters + after), QStringList{letters + firstEnds} + others);
        }
    }

    void shortQuotes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("short line") << "H2O"
                                    << "H2O";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("longest whole")
            << QString(kShortQuoteLength, u'x') << QString(kShortQuoteLength, u'x');
        QTest::newRow("one character more")
            << QString(kShortQuoteLength + 1, u'x') << QString(kShortQuoteLength, u'x') + "...";
        QTest::newRow("ends at CR") << "H2O\rwater\r"
                                    << "H2O...";
        QTest::newRow("ends at LF") << "H2O\nwater"
                                    << "H2O...";
        QTest::newRow("megabytes on one line")
            << QString(2'000'000, u'S') << QString(kShortQuoteLength, u'S') + "...";
    }
    void shortQuotes() {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(shortQuote(text), quoted);
    }

    void emptyFieldCountsAsZero() { QCOMPARE(FieldReader::allFields("\r\n").value(0).number(), 0.0); }

    void lineReader_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("commas and blanks stay")
            << QByteArray("S1  a, b\r\n  c\r\n") << QStringList{"S1  a, b", "  c"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringList{"", ""};
        QTest::newRow("missing last line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    }
    void lineReader() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QCOMPARE(LineReader::allLines(Cp1252::decode(text)), expected);
    }

    void codePageRoundTrip() {
        const QByteArray bytes("caf\xE9 \x80 \x96");
        QCOMPARE(Cp1252::decode(bytes), QStringLiteral(u"café € –"));
        QCOMPARE(Cp1252::encode(Cp1252::decode(bytes)), bytes);
        QCOMPARE(Cp1252::encode(QStringLiteral(u"→")), QByteArray("?"));
        // Every byte comes back, alone and at each place in and around runs of ASCII characters,
        // which are encoded four and decoded eight at a time.
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            everyByte += byte + QByteArray("abcd") + byte + "abc" + byte + byte + "abcdefg" + byte +
                         "abcdefghijklmnop" + byte;
        }
        QCOMPARE(Cp1252::encode(Cp1252::decode(everyByte)), everyByte);
        QCOMPARE(Cp1252::encode(QStringLiteral(u"abc→abcd→")), QByteArray("abc?abcd?"));
        QCOMPARE(Cp1252::encodeLines({QStringLiteral(u"café"), QString(), "a, b"}),
                 QByteArray("caf\xE9\r\n\r\na, b\r\n"));
        QCOMPARE(Cp1252::encodeLines({}), QByteArray());
    }

    void typedCoefficient_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("2") << "2" << 2.0;
        QTest::newRow("02") << "02" << 2.0;
        QTest::newRow("2.0") << "2.0" << 2.0;
        QTest::newRow("blank then 2") << " 2" << 2.0;
        QTest::newRow("1 blank 2") << "1 2" << 12.0;
        QTest::newRow("2x") << "2x" << 2.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "x2" << 0.0;
        QTest::newRow("tab and line end inside") << "1\t0\r\n" << 10.0;
        QTest::newRow("signs") << "-3" << -3.0;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("twenty digits") << "12345678901234567890" << 12345678901234567890.0;
        QTest::newRow("point at the end") << "5." << 5.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "2e1" << 20.0;
        QTest::newRow("exponent with sign, then letters") << "1.5E-1x" << 0.15;
        QTest::newRow("e without digits") << "2e" << 2.0;
        QTest::newRow("e and sign without digits") << "2e+" << 2.0;
        QTest::newRow("sign, point and exponent without digits") << "+.e5" << 0.0;
        // Only the digits 0 to 9 make a number; any other character ends it.
        QTest::newRow("Arabic-Indic digit") << QStringLiteral(u"2\u0663") << 2.0;
        QTest::newRow("digit beyond the first plane") << QStringLiteral(u"2\U0001D7CE") << 2.0;
        QTest::newRow("lone surrogate") << QStringLiteral("2") + QChar(0xD835) << 2.0;
    }
    void typedCoefficient() {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QCOMPARE(ReadTypedCoefficient(typed), value);
    }
};

QTEST_GUILESS_MAIN(ReadersTest)
#include "tst_readers.moc"
