// One attribute's row of the training screen: its title, the saved value, the points added
// and not yet saved, the bar with the attribute's current maximum, and the add button,
// drawn by the sub-page "team_part_card". The row adds one point a tap when its delegate
// (the page, which keeps the training points) lets it pay, and fills up to the current
// maximum when the page fills every row.
#pragma once

#include <string>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/widgets/CustomCard.h"

namespace game {

class SkillEnchantmentCellDelegate {
  public:
    virtual ~SkillEnchantmentCellDelegate() = default;
    // Whether the row may take a point of that price; the owner pays it when it answers yes.
    virtual bool canSkillEnchantmentContinueAddPoint(int price) {
        (void)price;
        return true;
    }
};

class SkillEnchantmentCell : public ui::CustomCard {
  public:
    static constexpr const char* kContentLayout = "team_part_card";
    // The content's children.
    static constexpr int kTitleTag = 11, kValueTag = 12, kAddedTag = 13, kBarTag = 14, kAddTag = 15,
                         kStateTag = 20;
    static constexpr const char* kCanAddPicture = "qiuyuan/qy_sign1.png";
    static constexpr const char* kFullPicture = "qiuyuan/qy_sign2.png";

    static engine::Ref<SkillEnchantmentCell> create();

    // Held weakly.
    SkillEnchantmentCellDelegate* getDelegate() const {
        return delegateAs<SkillEnchantmentCellDelegate>();
    }
    void setDelegate(SkillEnchantmentCellDelegate* delegate) { keepDelegate(delegate); }
    // What the layout said of the row ("title", "key"), until the content is built.
    engine::Dictionary& attributes();

    // The player's row; the content is built at the first reload after the layout's.
    using ui::CustomCard::reloadData;
    void reloadData(engine::Dictionary* player) override;
    void pointDidAdd(engine::Control* sender);
    int addedPoint() const;
    int savedValue() const;
    // Current maximum less saved value and added points, never below 0.
    int maxiumPointsCanAdd() const;
    void addPointToMax();

  protected:
    SkillEnchantmentCell() { setCcb(kContentLayout); }
    // The row is as large as its content, whose labels and bar take their keys from the row.
    void placeContent(ui::SubPage& content) override;

  private:
    void setAdded(int points);
    void showState(bool canAdd);
    int currentMax() const;
};

// "title" and "key" fill the row's attributes; the key is also the row's own.
extern const engine::LoaderTable<SkillEnchantmentCell> kSkillEnchantmentCellProperties;
using SkillEnchantmentCellLoader =
    engine::TableLoader<SkillEnchantmentCell, ui::ConfigurableLoader<engine::SpriteLoader>,
                        kSkillEnchantmentCellProperties>;

}  // namespace game
