#pragma once
// A text element ("txt"): a text field with the element's format and an optional inline link
// "<a ...>label</a>" whose "onPress=[...]" runs from an invisible button over the label.
#include "game/com/privacy/VumEf.h"
#include "runtime/display/TextField.h"

namespace com::privacy {

class VumButton;

class VumText : public VumEf {
public:
    std::string className() const override { return "VumText"; }
    void afterCreate() override;

    void setText(const std::string& text);
    const std::string& text() const { return m_text; }
    rt::TextField* tf() const { return m_tf.get(); }
    // The link button over the label; null while the text has no link command.
    VumButton* btn() const;
    const rt::TextFormat& format() const { return m_format; }
    void setFormat(const rt::TextFormat& format);   // Merged in, then put on the whole text.

    void dispose() override;
    rt::DisplayObject* scriptChild(std::string_view name) override;
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;

protected:
    bool takesPresses() const override { return true; }

private:
    void placeLink(int labelBegin, int labelLength, const std::string& commands);
    // Moves the button back over its label after the field's size or format changed.
    void replaceLink();
    void dropLink();

    std::shared_ptr<rt::TextField> m_tf;
    rt::TextFormat m_format;
    std::string m_text;
    std::shared_ptr<VumButton> m_link;   // Made at the first link, kept for later texts.
    int m_linkBegin = 0, m_linkLength = 0;   // The label's characters while the button is up.
};

} // namespace com::privacy
