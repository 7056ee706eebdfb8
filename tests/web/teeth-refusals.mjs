// The primary's helper's refusals of teeth that are no whole number above zero: the pinion's and
// the clutch wheel's teeth typed, and what the Czech page says. The wording's test under Node.js
// and the page's in the browsers read the same table.
export const TEETH_REFUSALS = [
    [
        '0',
        '34',
        'Pole „Počet zubů pastorku na klikovém hřídeli [z]“: „0“ nelze použít; zadejte celý počet zubů větší než nula, například 14.',
    ],
    [
        '14',
        '34,5',
        'Pole „Počet zubů spojkového kola [z]“: „34,5“ nelze použít; zadejte celý počet zubů větší než nula, například 34.',
    ],
];
