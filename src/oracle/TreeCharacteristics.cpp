// The characteristics texts of the thirteen tree signs, paragraph by
// paragraph. A paragraph kept in two pieces is joined with nothing between.

#include "oracle/TreeCatalogue.h"

#include <array>
#include <cassert>

namespace {

// clang-format off
const std::array<std::vector<StoredParagraph>, kTreeCount> kTexts{{
    // Birch
    {
        {
            std::string_view{
                "The Birch opens the Celtic tree calendar as Beith, the first letter of the Ogham, and its "
                "name has long been linked with brightness and new beginnings. It was the first tree to "
                "return to the bare land after the ice, and its pale wood made cradles, maypoles and the "
                "brooms that swept out the old year. People born under the Birch share its pioneering spirit: "
                "you are driven, idealistic and tough, a white stag who walks ahead of the herd towards the "
                "light."
            },
        },
        {
            std::string_view{
                "In love you are loyal but slow to show it, for you guard your feelings as carefully as you "
                "guard your plans. Once you commit, you give a steady devotion, and a partner who respects "
                "your high standards will find you tender, faithful and quietly funny. At work the Birch in "
                "you sees what could be and then makes it happen; you are a natural leader with a strong "
                "sense of duty, and you handle money with care, building security stone by stone. Your temper "
                "is cool, not hot. When crossed, you withdraw into a crisp, silent dignity, and you can be "
                "stubborn and hard on tho"
            },
            std::string_view{
                "se who fall short of your ideals. Learn to forgive, for even the brightest sun must set "
                "before it can rise again."
            },
        },
    },
    // Rowan
    {
        {
            std::string_view{
                "The Rowan is Luis, the second letter of the Ogham, a name often linked to flame, fitting for "
                "the scarlet berries that light up the hills in autumn. Look closely at each berry and you "
                "will find a small five-pointed star, an old sign of protection, which is why country people "
                "planted the Rowan by their doors and tied its twigs with red thread against harm and "
                "enchantment. People born under the Rowan carry that same bright spark: you are original, "
                "inspired and far-seeing, a visionary who lives one step ahead of the times."
            },
        },
        {
            std::string_view{
                "In love you need a partner who is also a friend, someone who loves ideas as you do and gives "
                "you room to wander. You can seem cool or distant at first, but beneath the calm you burn "
                "with feeling, like the Rowan in autumn, and when you trust, you are loyal, playful and "
                "deeply kind. At work you shine wherever fresh thinking is wanted, in art, science or any "
                "field grown stale, and you often succeed late but well. Money interests you less than "
                "meaning, so a practical friend who keeps the books is a gift. Your temper is rare but "
                "sudden, like a dragon roused from sleep, and you can be proud and restless when your ideals "
                "are ignored."
            },
        },
    },
    // Ash
    {
        {
            std::string_view{
                "The Ash is Nion, the Ogham letter of the sky and the sea, and in old lore its wood made "
                "spears, oars and the druids' wands. Its roots go deep and its crown climbs high, linking the "
                "worlds. People born under the Ash are wise, lively and free, artists with a healer's heart."
            },
        },
        {
            std::string_view{
                "Born under the Ash, you are an imaginative, intuitive soul who sees patterns that others "
                "miss, and like the sea-ruling Neptune you feel the tides beneath ordinary life. In love you "
                "are passionate and giving, yet you need a partner who will not try to tame you. You may "
                "change your mind before you settle, but once you have found a kindred spirit you are "
                "generous and endlessly inventive in showing your affection. At work you thrive on variety "
                "and purpose: writing, music, healing, teaching and the sea all suit you, and you labour with "
                "great energy when a cause fires you up. You can be careless with money and too proud to ask "
                "for help, so build a small reserve for the lean seasons. Your temper is quick and moody, "
                "like a summer storm over the water, and you can sulk when misunderstood. Yet you seldom hold "
                "a grudge, and your deep well of wisdom always draws you back to calm and kindness."
            },
        },
    },
    // Alder
    {
        {
            std::string_view{
                "The Alder is Fearn, or Fern, in the Ogham, and it is the tree of the warrior and the bridge. "
                "Its pale wood turns a vivid red when cut, as if it bleeds, and because it does not rot in "
                "water it was prized for shields, for bridge piles and for the footings of houses. People "
                "born under the Alder are brave, charming and resourceful, natural pathfinders with a fox's "
                "cunning who get to the heart of a matter fast."
            },
        },
        {
            std::string_view{
                "In love you are frank and warm; you know what you want and say so, and you bring fire and "
                "fun to every partnership. You do best with someone as confident as yourself, who will cheer "
                "you on rather than hold you back. At work you are skilled, quick and persuasive, a natural "
                "leader who inspires a team by leading from the front. You earn well when you aim at one goal "
                "rather than ten. Fiery Mars gives you a hot temper and little patience with slowness or "
                "lies, and you can be self-centred. But your anger burns out quickly, you are honest to a "
                "fault, and, like an Alder shield, you will guard your friends to the last."
            },
        },
    },
    // Willow
    {
        {
            std::string_view{
                "The Willow is Saille, the tree of moon and water, bending in every gale but never breaking. "
                "Its supple wands were woven into baskets and wattle fences. People born under the Willow are "
                "intuitive, creative and adaptable, as changeable and radiant as the moon."
            },
        },
        {
            std::string_view{
                "You feel things deeply, and your moods wax and wane with the moon that rules you. Like the "
                "hare, the moon's own creature, you are sensitive, watchful and quicker than you look, and "
                "you often know what others feel before they say a word. In love you are romantic and "
                "devoted, but you need a partner who is patient with your changing tides and who will give "
                "you both closeness and space. When you are loved well, you are tender, loyal and endlessly "
                "thoughtful, remembering the small things that make a life together sweet. At work you are "
                "clever, inventive and good with people, and you learn by adapting rather than by following "
                "rules. Art, music, caring and counselling all suit your gifts, and you can be shrewd with "
                "money when you trust your instincts. Your temper is more melancholy than fiery; you brood in "
                "silence, and you can be possessive when you feel insecure. Remember that the Willow always "
                "grows back stronger after it is cut, and so will you."
            },
        },
    },
    // Hawthorn
    {
        {
            std::string_view{
                "The Hawthorn is Uath, an Ogham letter linked to fear and awe, for this is the fairy tree. A "
                "lone one was never cut, and its May blossom was never carried indoors. People born under the "
                "Hawthorn are patient and wise, far deeper than they appear, with the owl's keen night sight."
            },
        },
        {
            std::string_view{
                "Like a bare Hawthorn hedge in winter, you are easily overlooked, but behind your calm manner "
                "lies a bright, curious and creative mind, just waiting to blossom. Like the owl, you watch "
                "and listen before you speak, and you see clearly in the dark when others are lost. In love "
                "you are passionate and more romantic than you let on; you may wait a long time for the right "
                "partner, yet once you choose, you are faithful, playful and wonderfully easy to live with. "
                "At work your patience is your greatest strength. Ruled by Vulcan, the patient smith at his "
                "forge, you shape plans with care, and you excel as a craftsman, a listener, an advisor or a "
                "healer. You manage money sensibly, saving for lean times, and rarely spend on show. Your "
                "temper runs deep rather than hot; you can hide hurt behind a joke, and your tongue can be "
                "sharp when pushed. Let the people you trust see the wisdom and tenderness under the thorns, "
                "and they will treasure you."
            },
        },
    },
    // Oak
    {
        {
            std::string_view{
                "The Oak is Duir, the Ogham letter whose name means door, for this king of the woods was the "
                "gateway to strength and the wisdom of the druids. Lightning was said to seek it out. People "
                "born under the Oak are strong, steady and protective, with a gift for simplicity and a sharp "
                "wit."
            },
        },
        {
            std::string_view{
                "You are the rock that family and friends lean on in hard times, and you take that role "
                "gladly. Like the tiny wren, who crowned itself king of the birds by riding on the eagle's "
                "back, you win with courage and clever timing rather than force. In love you are loyal and "
                "tender, if slow to open up. You look for a partner with a good heart and an honest tongue, "
                "and you build a home as solid as the Oak itself, full of warmth, laughter and open doors. At "
                "work you are reliable and brave, a natural guardian who does well in law, teaching, "
                "medicine, the land or any post of trust. Jupiter brings you luck with money, and you are "
                "generous with it, at times too generous. Your temper is slow to rise but fierce when it "
                "does, and you can be stubborn, set in your ways and a little too sure that you know best. "
                "Stay open to new ideas and new people, and the deep roots that give you such strength will "
                "also keep you growing."
            },
        },
    },
    // Holly
    {
        {
            std::string_view{
                "In the Ogham the Holly is Tinn, a name tied to fire and to the iron bar of the smith, and "
                "since long before Christmas its glossy leaves have been hung over doors in midwinter to keep "
                "misfortune out of the home. When the woods stand bare it stays green and bright with "
                "berries, and the old tales crowned it king of the waning year. Those born under the sign "
                "share its steel and its evergreen heart. You are strong, upright and clear of purpose, a "
                "born leader who rises to meet a challenge and stands firm while others give way."
            },
        },
        {
            std::string_view{
                "Like the white unicorn that guards your sign, you are proud and hard to tame, yet you carry "
                "a sense of honour that is rare and pure. You set high standards and meet them, and you never "
                "ask of others what you would not do yourself. At work you climb steadily, taking on the "
                "tasks no one else wants and turning them into proof of your worth; money tends to follow, "
                "because you plan ahead and do not waste. In love you are slow to trust and quick to protect. "
                "Once you give your heart you are loyal, generous and fiercely devoted, though you must learn "
                "to show the softness under your prickles. Your temper runs cool rather than hot, but when "
                "you feel wronged your words can cut. Let the red carnelian remind you that courage and "
                "warmth belong together."
            },
        },
    },
    // Hazel
    {
        {
            std::string_view{
                "The Hazel is Coll in the Ogham, the tree of wisdom. An old legend tells of nine trees "
                "hanging over a sacred well, their ripe nuts falling into the water to be eaten by the salmon "
                "that swam there, so that every spot on its skin marked a piece of knowledge. You are born "
                "with that gift: quick, curious, inventive and inspired."
            },
        },
        {
            std::string_view{
                "Your mind is your great treasure. You take in facts as others take in air, you notice the "
                "detail everyone misses, and you can explain the most tangled matter in a few clear words. "
                "Mercury, the swift messenger, rules your sign, and you thrive wherever thinking and speaking "
                "are prized: teaching, writing, research, law or any craft that needs a sharp eye. Money "
                "comes to you through skill rather than luck, and you are careful with it, at times too much "
                "so. In love you are charming and attentive, and you want a partner who can keep up with your "
                "conversation; boredom hurts you more than a quarrel. You can seem cool or aloof at first, "
                "for you study people before you let them close, and you do not suffer fools. When you are "
                "tense your tongue grows sharp and you pick at faults. Learn to rest your restless mind now "
                "and then, and let valerian's calm teach you that not every question needs an answer tonight."
            },
        },
    },
    // Vine
    {
        {
            std::string_view{
                "The Vine is Muin in the Ogham, and it ripens at the turning of the year, when the harvest is "
                "brought in and the days and nights hang in balance. Its fruit gives wine, the gift of joy "
                "and of loosened tongues, and in the old lore it also stands for prophecy and truth spoken "
                "freely. Its people are graceful, gentle and refined, drawn to beauty in every form and "
                "gifted with a rare eye for it."
            },
        },
        {
            std::string_view{
                "Venus rules your sign and the swan is your emblem, and like the swan you glide through the "
                "world with an ease that hides how hard you work beneath the surface. You love fine things, "
                "good food, music and handsome rooms, and you have the taste to choose them well. Your great "
                "trial is choice itself: you see both sides of every question so clearly that you can "
                "hesitate for too long. Yet once you decide, you act with a calm conviction. At work you "
                "shine wherever style and judgement count, in design, the arts, trade or diplomacy, and you "
                "earn well, though you spend just as gladly. In love you are romantic, tender and sensual, "
                "and you give yourself wholly to a partner who honours you. Your moods can shift like the "
                "colours of your sign, yet your temper is mild, and you would much rather make peace than "
                "war."
            },
        },
    },
    // Ivy
    {
        {
            std::string_view{
                "The Ivy is Gort in the Ogham, the plant that spirals upward, clinging and climbing toward "
                "the light where nothing else could take hold. It stays green through the coldest season and "
                "was woven into wreaths in the depth of winter as a sign of life that will not end. You share "
                "its spirit: colourful, faithful and far tougher than you may appear."
            },
        },
        {
            std::string_view{
                "Life may have handed you more than your fair share of trials, yet you meet them with a quiet "
                "grace that wins people over. Like Persephone, who returns each spring from the underworld, "
                "you have a gift for coming back from loss with fresh hope, and like the butterfly you change "
                "and grow through every season of your life. You are sharp and witty, with a warm charm that "
                "makes friends of strangers, and you are truly loyal to the people you love. In partnership "
                "you are steady and devoted, you give far more than you ask, and you stand by your partner "
                "through any storm. At work you are patient and persistent, and you succeed by slow degrees "
                "where others burn out; money may come late, but it comes. Your faith, in people and in "
                "something beyond, carries you. Your temper is gentle, but betrayal wounds you deeply, and "
                "you should guard against giving to those who only take."
            },
        },
    },
    // Reed
    {
        {
            std::string_view{
                "The Reed is Ngetal in the Ogham, a hollow stem that grows tall by the water's edge and was "
                "cut for arrows, for pipes and for the pens of scribes. It is the keeper of secrets and of "
                "the truth that lies under the surface, and like the hound that is your emblem you are loyal, "
                "honourable and tireless on the trail. Once you take up a cause you see it to the end, and "
                "you never forget a promise made or a kindness done. You love to dig out hidden facts and you "
                "have a knack for finding out what others would rather keep quiet, which makes you a fine "
                "investigator, journalist, scholar or healer. You are warm and good company, yet you can turn "
                "fierce when someone you love is threatened. In love you seek a deep bond and give your "
                "partner your whole heart, and you"
            },
            std::string_view{
                " stay true in hard times and expect only honesty in return."
            },
        },
    },
    // Elder
    {
        {
            std::string_view{
                "The Elder is Ruis in the Ogham, the last letter of the old tree calendar, the tree of "
                "endings and new beginnings. A broken branch soon grows again, and its white flowers and dark "
                "berries were used in cures. Your lucky month is the month of Samhain, when the old year dies "
                "to make room for the new, and like the tree you are free, resilient and always ready to "
                "begin again."
            },
        },
        {
            std::string_view{
                "You are something of a wanderer, restless, frank and free, and you love to test the limits "
                "others take for granted. In your youth you may seem wild, but under the surface runs a deep "
                "thoughtfulness, and the raven that guards your sign brings you wisdom with the years. Saturn "
                "gives you ambition and the patience to go after it. You are generous to a fault, helpful to "
                "strangers and quick to sense what a person really needs. At work you do best when you are "
                "given room to act on your own ideas, and you can build a fine career once you settle on one "
                "path; money is something you earn freely and spend freely too. In love you are passionate, "
                "playful and honest, and you need a partner who gives you space rather than trying to tie you "
                "down. Your temper can flare when you feel caged, and you may speak bluntly, but your anger "
                "passes quickly and you hold no grudges."
            },
        },
    },
}};
// clang-format on

} // namespace

namespace TreeCatalogue {

// Returns a reference into a namespace-scope table that lives for the whole program, so callers
// get the paragraphs without a copy. Each tree's entry lists its paragraphs in reading order, and
// each paragraph holds one or two pieces.
const std::vector<StoredParagraph>& characteristicsParagraphs(TreeNumber tree)
{
    // A tree outside 1 to 13 fails here only in builds where assert is active. A fresh Reading
    // holds 0, which this rejects.
    assert(tree >= kFirstTree && tree <= kLastTree);
    // Subtracting kFirstTree maps tree 1 to index 0 and tree 13 to index 12. sign pairs each kRows
    // row with the kTexts entry at the same index, so both tables must keep the same tree order,
    // Birch first and Elder last.
    return kTexts[static_cast<std::size_t>(tree - kFirstTree)];
}

} // namespace TreeCatalogue
