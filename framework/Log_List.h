#pragma once
// A list of text rows that only ever grows at its end or is emptied (VB type
// name "ListBox"): the alarm log over a long exercise. It looks as a list box
// of one font looks (rows of one height, drawn by the style as its item views
// draw them, in the palette's Text on Base), but it keeps its rows as texts
// and lays none of them out: adding a row costs the same at any length, and
// repaints that row where it shows, not the list. Rows are not selectable.
// Its font is of fixed pitch (the widest row is the longest).
#include <QAbstractScrollArea>
#include <QStringList>

class Log_List : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit Log_List(QWidget *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    QString Row(int i) const { return i >= 0 && i < m_rows.size() ? m_rows.at(i) : QString(); }
    const QStringList &Rows() const { return m_rows; }

    // Appends the rows after the last.
    void Add_Rows(const QStringList &rows);
    void Add_Row(const QString &row) { Add_Rows({row}); }
    void Clear();

    // The height of every row, in pixels, at the present font.
    int Row_Height() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *e) override;

private:
    void Measure();
    void Note_Widths(const QStringList &rows);
    // The rows that fit the viewport whole (at least 1).
    int Rows_Shown() const;
    void Update_Scroll_Bars();
    QStringList m_rows;
    int m_longest = -1; // the most characters of a row
    int m_widest = 0;   // the widest row's width, its margins included
    int m_rowHeight = 0;
    int m_margin = 0;
};
