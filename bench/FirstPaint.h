// Whether a grid has painted rows yet: the first paint, anywhere in the
// application, of a table view's viewport while its model holds rows.
#pragma once

#include <QObject>

namespace bench {

class FirstPaint : public QObject {
public:
    FirstPaint();  // watches from now on
    bool Seen() const { return FSeen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FSeen = false;
};

}  // namespace bench
