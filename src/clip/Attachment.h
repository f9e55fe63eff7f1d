// Something a clip's symbol can show, filed in a skin by name.
#pragma once

#include <string>

namespace clip {

class Attachment {
public:
    explicit Attachment(std::string p_name);
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& name() const { return m_name; }
    std::string toString() const { return m_name; }
    virtual void dispose() { m_name.clear(); }

private:
    std::string m_name;
};

}  // namespace clip
