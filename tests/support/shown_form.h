// Test fixture: the main window built, shown and active, with "," as the decimal separator.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "ui/unit1.h"

namespace otacky::testing {

class ShownForm : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>(NumberFormat{','});
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    TForm1& form() { return *form_; }

    // Empties a field the way a user would: focus, select all, delete.
    static void Clear(QWidget* field) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
    }

  private:
    std::unique_ptr<TForm1> form_;
};

}  // namespace otacky::testing
