// Test helper: runs an action that may open modal message boxes, and records and closes them.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace otacky::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
};

// Runs `action`; every modal box it opens is recorded and closed with its OK button.
inline std::vector<SeenBox> RunClosingBoxes(const std::function<void()>& action) {
    std::vector<SeenBox> seen;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.push_back({box->windowTitle(), box->text(), box->icon(),
                            static_cast<int>(box->buttons().size())});
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start();
    action();
    closer.stop();
    return seen;
}

}  // namespace otacky::testing
