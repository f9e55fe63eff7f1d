// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillomar-test-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X's in place, so it needs
        // a writable buffer.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a test folder");
        m_path = pattern;
    }
    ~TempFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace support
