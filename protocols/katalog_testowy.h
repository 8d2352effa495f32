#pragma once
// A temporary directory for tests that write real files; removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class KatalogTestowy : public testing::Test {
  protected:
    void SetUp() override {
        std::string wzor = (std::filesystem::temp_directory_path() / "protokoly-XXXXXX").string();
        ASSERT_NE(mkdtemp(wzor.data()), nullptr);
        katalog_ = wzor;
    }
    void TearDown() override { std::filesystem::remove_all(katalog_); }

    // Writes the bytes to a file of the directory and returns its path.
    std::string Zapisz(const std::string& nazwa, const std::string& bajty) const {
        const std::filesystem::path sciezka = katalog_ / nazwa;
        std::filesystem::create_directories(sciezka.parent_path());
        std::ofstream(sciezka, std::ios::binary) << bajty;
        return sciezka.string();
    }

    std::filesystem::path katalog_;
};
