// The stand-in's alarm limits: held and compared in the unit of each alarm's
// text line, as the alarm windows and the set-point editor read them.
#include "Alarm_Station.h"
#include "VB.h"

#include <QRegularExpression>

namespace {

using StandInAlarms = Alarm_Station;

// The shipped "alarm" lines: number, high and low limit, and unit word.
struct Alarm_Line {
    int n;
    float high, low;
    QString unit;
};

QList<Alarm_Line> Shipped_Alarm_Lines(const QString &file)
{
    QList<Alarm_Line> lines;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QStringList w = QString::fromLatin1(raw).trimmed().split(blanks);
        if (w.size() < 5 || w[0] != QLatin1String("alarm"))
            continue;
        QString unit;
        for (int i = 5; i < w.size(); ++i) {
            if (!w[i].at(0).isDigit())
                unit = w[i];
        }
        lines << Alarm_Line{w[1].toInt(), w[3].toFloat(), w[4].toFloat(), unit};
    }
    return lines;
}

} // namespace

TEST_F(StandInAlarms, ShippedLimitsAreInTheUnitOfTheTextLineAndOfTheRightKind)
{
    Read_Alarm_Text_File();
    const QList<Alarm_Line> lines =
        Shipped_Alarm_Lines(install.installDir() + "/model/InitialCondition.txt");
    ASSERT_GE(lines.size(), 8);
    for (const Alarm_Line &a : lines) {
        SCOPED_TRACE(a.n);
        const QString field = Trim(Alarm_Unit_Field(int16_t(a.n)));
        // "vacuum" reads the watched pressure as inches of mercury of vacuum.
        if (!a.unit.isEmpty())
            EXPECT_EQ(a.unit == QLatin1String("vacuum") ? QStringLiteral("inHg") : a.unit, field);
        const QString description = Alarm_Description(int16_t(a.n));
        if (description.contains(QLatin1String(" High")))
            EXPECT_LT(a.high, 999.999f);
        if (description.contains(QLatin1String(" Low")))
            EXPECT_GE(a.high, 999.999f);
    }

    // At the initial condition no watched alarm stands.
    Start_Plant();
    for (int n : {1, 3, 9, 11, 54, 56, 62, 64})
        EXPECT_EQ(alarm_[n], 0) << n;
    EXPECT_FLOAT_EQ(alarm_HILO(1, 3), 275.0f);
    EXPECT_FLOAT_EQ(alarm_HILO(2, 9), 217.5f);
}

TEST_F(StandInAlarms, TheWatchedRealIsComparedInTheLimitsUnit)
{
    Start_Plant();
    // The burner oil is at 118 degC (244.4 degF) and 21.5 bar (311.75 psi).
    struct Case {
        int16_t n;
        float limit;
        bool stands;
    } cases[] = {
        {3, 240, true},   // high, degF
        {3, 250, false},
        {9, 320, true},   // low, psi
        {9, 300, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        Send_HILO(c.n, c.limit);
        Tick();
        EXPECT_EQ(alarm_[c.n] != 0, c.stands) << c.n;
    }
}
