// A test device behind the console for the length of one test, and the model it writes to.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "test_kit/test_device.h"

class ConsoleTest : public ::testing::Test {
 protected:
  // Row (1-25) of the model with its trailing blanks removed.
  std::string Row(int row) const {
    std::string text = model.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  console::TestDevice device;
  console::ScopedDevice guard{device};
  const console::ScreenModel& model = console::Model();
};
